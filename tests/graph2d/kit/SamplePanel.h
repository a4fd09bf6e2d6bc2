#pragma once
// A small sample program on the kit's frame: a control window with one control of each
// kind, whose handlers record what they saw, and its plot window. The kit's tests drive
// it on the scripted platform, the desktop's through the Qt backend.

#include "graph2d/Graph2d.h"
#include "tesvik/PlotForm.h"

#include <string>
#include <vector>

namespace sample {

class TSamplePanel;
inline TSamplePanel* SamplePanel = nullptr;
inline graph2d::TDraw2D* Draw2D = nullptr;

// Where the panel's controls sit in their parents and what they say: what both the model
// and the desktop's widgets must show.
struct TSampleControl {
    const char* Name;
    graph2d::TRect Geometry;
    const char* Text;
};
inline const TSampleControl SampleControls[] = {
    {"Panel1", {8, 40, 200, 100}, ""},         {"Edit1", {10, 5, 80, 21}, "2*pi"},
    {"CheckBox1", {210, 10, 81, 25}, "pohyb"}, {"RadioButton2", {10, 50, 90, 20}, "two"},
    {"ComboBox1", {10, 150, 150, 24}, ""},     {"ColorIndicator", {210, 40, 65, 22}, ""},
    {"Button1", {210, 70, 65, 25}, "Draw"},
};

inline const graph2d::TControlForm Form{"Sample", 20, 30, 300, 200, {"MS Sans Serif", 11}, std::nullopt};

class TSamplePanel : public graph2d::TControlWindow<TSamplePanel> {
public:
    TSamplePanel() : TControlWindow(SamplePanel, Draw2D, Form) {
        using namespace graph2d;
        Panel1 = AddPanel(*this, "Panel1", {8, 40, 200, 100});
        Edit1 = AddEdit(*Panel1, "Edit1", "2*pi", {10, 5, 80, 21});
        SetControlFont(*Edit1, {"Times New Roman", 19, true});
        Edit1->OnExit = [this] { Exits.push_back(Edit1->Text()); };
        Label1 = AddLabel(*this, "Label1", "f(x)=", {13, 10, 0, 0});
        Check1 = AddCheckBox(*this, "CheckBox1", "pohyb", false, {210, 10, 81, 25});
        Radio1 = AddRadioButton(*Panel1, "RadioButton1", "one", true, {10, 30, 90, 20});
        Radio2 = AddRadioButton(*Panel1, "RadioButton2", "two", false, {10, 50, 90, 20});
        Radio3 = AddRadioButton(*Panel1, "RadioButton3", "three", false, {100, 30, 90, 20});
        Combo1 = AddComboBox(*this, "ComboBox1", {"first", "second"}, false, {10, 150, 150, 24},
                             [this] { Chosen.push_back(Combo1->CurrentIndex()); });
        Indicator = AddColorIndicator(*this, "ColorIndicator", {210, 40, 65, 22}, [this] { ++IndicatorClicks; });
        AddButton(*this, "Button1", "Draw", {210, 70, 65, 25}, graph2d::THandlerKind::Draws, [this] { Draw(); });
        RunCreation([this] {
            graph2d::TPlotWindowRow row{tesvik::PlotForm};
            row.Width = 40;
            row.Height = 30;
            row.Caption = "Sample plot";
            CreatePlotWindow(row);
            Indicator->Fill({0, 0, 200});
        });
    }
    // A drawing that waits for the user, as a long drawing does.
    void Draw() {
        Draw2D->Canvas().PenColor = {200, 0, 0};
        Draw2D->Canvas().MoveTo(0, 0);
        Draw2D->Canvas().LineTo(10, 0);
        while (true) graph2d::App().AwaitMessages();
    }

    graph2d::TPanel* Panel1;
    graph2d::TEdit* Edit1;
    graph2d::TLabel* Label1;
    graph2d::TCheckBox* Check1;
    graph2d::TRadioButton *Radio1, *Radio2, *Radio3;
    graph2d::TComboBox* Combo1;
    graph2d::TColorIndicator* Indicator;
    std::vector<std::string> Exits;
    std::vector<int> Chosen;
    int IndicatorClicks = 0;
};

}  // namespace sample
