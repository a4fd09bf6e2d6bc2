#pragma once
// nodrel: points clicked into the plot window, and the interpolation polynomial
// through them in Lagrange's form.

#include "graph2d/Graph2d.h"
#include "nodrel/Graph2D_Inter.h"

#include <memory>

namespace nodrel {

class TControl_Panel;
extern TControl_Panel* Control_Panel;

class TControl_Panel : public graph2d::TControlWindow<TControl_Panel, TDraw2D> {
public:
    TControl_Panel();

    graph2d::TButton* Button2;  // "Draw"
    graph2d::TButton* Button1;  // "Clear"
    graph2d::TButton* Button3;  // "Exit"
    graph2d::TLabel* StaticText1;
    graph2d::TButton* Button4;  // "Curve Color"
    graph2d::TColorIndicator* ColorIndicator;
    graph2d::TColorDialog ColorDialog1;

    void SetDraw2D();
    void Interpolation();
    void ClearImage();
    void ChangeColor();

private:
    void DrawAxes();
};

}  // namespace nodrel
