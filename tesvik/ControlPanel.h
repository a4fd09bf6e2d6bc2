#pragma once
// tesvik: a function y = f(x) and its difference quotient, animated: a point runs along
// the graph of f and carries the slope triangle of the tangent (one unit across, f'(x)
// up) and the matching point on the graph of f'.

#include "graph2d/Graph2d.h"
#include "tesvik/PlotForm.h"
#include "tesvik/PlotWindow.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tesvik {

class TControl_Panel;
extern TControl_Panel* Control_Panel;
extern TDraw2D* Draw2D;

class TControl_Panel : public graph2d::TControlWindow<TControl_Panel, TDraw2D> {
public:
    TControl_Panel();

    graph2d::TButton* Button1;  // "Kresli"
    graph2d::TButton* Button3;  // "Vymaž"
    graph2d::TButton* Button2;  // "Konec"
    graph2d::TLabel *StaticText1, *StaticText5, *StaticText2, *StaticText7, *StaticText3;
    graph2d::TEdit *EditFunction, *EditX1, *EditX2, *EditY1, *EditY2, *EditSeg;
    graph2d::TButton* Button4;  // "Barva funkce"
    graph2d::TColorIndicator* FunctColor_Image;
    graph2d::TButton* Button5;  // "Barva derivace"
    graph2d::TColorIndicator* DerivColor_Image;
    graph2d::TCheckBox* CheckBox1;  // "Ukaž osy"

    void SetDraw2D();
    void Go();
    void Clear();
    void ColorChange();
    void DerivColorChange();
    void SetDer();

    // False when a setting was refused; its message has been shown.
    bool ReadSettings();
    // One complete picture for CurrentX; false when the frame was abandoned on an error
    // of the formula or the settings, whose message has been shown.
    bool DrawFrame();
    // The difference quotient of f at x; ErrorText holds the message when it fails.
    double Derivative(double x);

    std::string FunctionText;
    std::int32_t SegmentCount = 0;
    graph2d::TColor DerivColor{0, 200, 0};
    double CurrentX = 0;
    std::uint16_t PointCount = 0;        // of Points1 and Points2 in the last frame
    graph2d::TColorDialog ColorDialog1;  // one dialog, shared by both choices

private:
    void AddFields();
    bool SampleCurve(graph2d::TPointList& points, const std::function<double()>& valueAtVarX);
    void LabelLastPoint(const graph2d::TPointList& points, graph2d::TColor color, const char* text);
    void DrawSlopeTriangle();
};

}  // namespace tesvik
