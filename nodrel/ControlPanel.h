#pragma once
// nodrel: points clicked into the plot window, and the interpolation polynomial
// through them in Lagrange's form.

#include "graph2d/Graph2d.h"
#include "nodrel/Graph2D_Inter.h"

#include <QLabel>
#include <QPushButton>
#include <memory>

namespace nodrel {

class TControl_Panel;
extern TControl_Panel* Control_Panel;

class TControl_Panel : public graph2d::TControlWindow<TControl_Panel, TDraw2D> {
public:
    TControl_Panel();

    QPushButton* Button2;  // "Draw"
    QPushButton* Button1;  // "Clear"
    QPushButton* Button3;  // "Exit"
    QLabel* StaticText1;
    QPushButton* Button4;  // "Curve Color"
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
