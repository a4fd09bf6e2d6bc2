#pragma once
// The examples window: a strip above the plot window with one box of prepared examples;
// choosing one fills the control window for it.

#include "graph2d/kit/Controls.h"

namespace lumora {

class TForm1;
extern TForm1* Form1;

class TForm1 : public graph2d::TWindow {
public:
    TForm1();
    ~TForm1() override;

    // A list to choose from, not a text to edit: every entry begins with its number.
    graph2d::TComboBox* ComboBox1;

    // Applies the example whose number the chosen entry begins with.
    void Zadani();
};

}  // namespace lumora
