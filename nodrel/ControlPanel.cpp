/*
 * Connects the buttons to the plot window: mouse presses there gather nodes, Interpolation samples
 * the polynomial through them and strokes it, and ClearImage wipes both picture and nodes. The two
 * windows meet in the global Draw2D, which SetDraw2D makes usable during construction, ahead of
 * the button handlers. They share PointCount: setting it to 0 empties the set without touching
 * Points1, whose old entries are overwritten by later presses.
 */
#include "nodrel/ControlPanel.h"

#include "nodrel/Lagrange.h"

namespace nodrel {

using graph2d::TColor;

TControl_Panel* Control_Panel = nullptr;

namespace {

const graph2d::TControlForm Form{"Control Panel", 85, 91, 226, 198, {"MS Sans Serif", 10}, std::nullopt};
constexpr TColor AxisColor{200, 0, 0};

}  // namespace

TControl_Panel::TControl_Panel() : TControlWindow(Control_Panel, Draw2D, Form) {
    using graph2d::AddButton;
    using enum graph2d::THandlerKind;
    Button2 = AddButton(*this, "Button2", "Draw", {7, 7, 59, 26}, Draws, [this] { Interpolation(); });
    Button1 = AddButton(*this, "Button1", "Clear", {72, 7, 60, 26}, Draws, [this] { ClearImage(); });
    Button3 = AddButton(*this, "Button3", "Exit", {137, 7, 65, 26}, Ends, [this] { Finish(); });
    StaticText1 = graph2d::AddLabel(*this, "StaticText1", "Set Points by Mouse", {26, 46});
    graph2d::SetControlFont(*StaticText1, {"MS Sans Serif", 15});
    StaticText1->AdjustSize();
    Button4 = AddButton(*this, "Button4", "Curve Color", {8, 78, 81, 25}, Draws, [this] { ChangeColor(); });
    ColorIndicator = graph2d::AddColorIndicator(*this, "ColorIndicator", {96, 80, 81, 25});
    // Comes last because SetDraw2D binds ColorIndicator, which has to exist by then.
    RunCreation([this] { SetDraw2D(); });
}

void TControl_Panel::SetDraw2D() {
    AdoptPlotWindow(std::make_unique<TDraw2D>());
    Draw2D->SetPlotSize(500, 500);
    Draw2D->FillPlot(graph2d::White);
    Draw2D->SetCaption("Interpolation");
    Draw2D->Show();
    Draw2D->ViewX1 = Real6(-5.0);
    Draw2D->ViewX2 = Real6(5.0);
    Draw2D->ViewY1 = Real6(-6.0);
    Draw2D->ViewY2 = Real6(6.0);
    // The axes are placed through the mapping, so the view must be set before DrawAxes.
    Draw2D->SetView(Draw2D->ViewX1.Double(), Draw2D->ViewX2.Double(), Draw2D->ViewY1.Double(), Draw2D->ViewY2.Double());
    DrawAxes();
    Draw2D->PointCount = 0;
    Draw2D->CurveColor = TColor{0, 0, 200};
    ColorIndicator->Bind(Draw2D->CurveColor);
}

void TControl_Panel::DrawAxes() {
    Draw2D->DrawXAxis(Draw2D->ViewX1.Double(), Draw2D->ViewX2.Double(), 0, AxisColor);
    Draw2D->DrawYAxis(Draw2D->ViewY1.Double(), Draw2D->ViewY2.Double(), 0, AxisColor);
}

// The samples are all computed before anything is drawn, so a fault on the way draws
// nothing and keeps the points for the next try.
void TControl_Panel::Interpolation() {
    const std::int32_t n = Draw2D->PointCount;
    if (n == 0) {
        graph2d::App().ShowErrorBox(this, "Set Points by Mouse!");
        return;
    }
    graph2d::TPointList samples{};
    // SetPoint keeps n within MaxNodes, as TakeNodes requires. A single point is enough: its
    // weight stays 1 and the curve is the horizontal line through it.
    SamplePolynomial(TakeNodes(Draw2D->Points1, n), Draw2D->ViewX1, Draw2D->ViewX2, samples);
    Draw2D->DrawPolyline(samples, SampleCount, Draw2D->CurveColor);
    Draw2D->RepaintImage();
    // The next press starts a new set, while the curve and crosses already drawn stay in the
    // picture.
    Draw2D->PointCount = 0;
}

void TControl_Panel::ClearImage() {
    Draw2D->FillPlot(graph2d::White);
    DrawAxes();
    Draw2D->PointCount = 0;
}

void TControl_Panel::ChangeColor() { ColorDialog1.Choose(this, *ColorIndicator); }

}  // namespace nodrel
