#include "tesvik/ControlPanel.h"

#include "tesvik/Derivative.h"
#include "tesvik/Settings.h"

#include <algorithm>
#include <limits>

namespace tesvik {

using graph2d::TColor;
using graph2d::TWorldPoint;

TControl_Panel* Control_Panel = nullptr;
TDraw2D* Draw2D = nullptr;

namespace {

constexpr TColor Red{255, 0, 0}, Blue{0, 0, 255};
constexpr TColor StartCurveColor{0, 0, 200}, StartDerivColor{0, 200, 0};
constexpr int PlotSize = 498;
constexpr std::uint8_t CrossSize = 5;

const graph2d::TControlForm Form{
    "Derivace funkce",        5, 105, 327, 343, {"MS Sans Serif", 10}, std::nullopt, graph2d::TExitKind::EndsAtOnce,
    graph2d::TLanguage::Czech};
const graph2d::TFontFace LabelFont{"MS Sans Serif", 15};

// Text places are pixel sums; a pixel may lie anywhere in the 32-bit range, so the sums
// are formed in 64 bits and a place beyond that range (far off the plot anyway) is held
// at its end.
std::int32_t ClampedToInt32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
std::int32_t Middle(std::int32_t a, std::int32_t b) {
    return ClampedToInt32((std::int64_t{a} + b) / 2);
}  // toward zero

}  // namespace

TControl_Panel::TControl_Panel() : TControlWindow(Control_Panel, Draw2D, Form) {
    using graph2d::AddButton;
    using enum graph2d::THandlerKind;
    using graph2d::AddColorIndicator;
    Button1 = AddButton(*this, "Button1", "Kresli", {7, 7, 65, 26}, Draws, [this] { Go(); });
    Button3 = AddButton(*this, "Button3", "Vymaž", {88, 8, 75, 25}, Draws, [this] { Clear(); });
    Button2 = AddButton(*this, "Button2", "Konec", {189, 7, 59, 26}, Ends, [this] { Finish(); });
    AddFields();
    Button4 = AddButton(*this, "Button4", "Barva funkce", {32, 176, 89, 25}, Draws, [this] { ColorChange(); });
    FunctColor_Image = AddColorIndicator(*this, "FunctColor_Image", {128, 176, 97, 25}, [this] { ColorChange(); });
    Button5 = AddButton(*this, "Button5", "Barva derivace", {32, 208, 89, 25}, Draws, [this] { DerivColorChange(); });
    DerivColor_Image = AddColorIndicator(*this, "DerivColor_Image", {128, 208, 97, 25}, [this] { DerivColorChange(); });
    CheckBox1 = graph2d::AddCheckBox(*this, "CheckBox1", "Ukaž osy", true, {33, 280, 112, 20});
    graph2d::SetControlFont(*CheckBox1, LabelFont);
    RunCreation([this] { SetDraw2D(); });
}

void TControl_Panel::AddFields() {
    // Labels take the size of their text, as the form's labels do: the faces here run
    // wider than the form's, and a fixed width would cut "Počet segmentů" short.
    auto label = [this](const char* name, const char* text, int left, int top) {
        graph2d::TLabel* label = graph2d::AddLabel(*this, name, text, {left, top, 0, 0});
        graph2d::SetControlFont(*label, LabelFont);
        label->AdjustSize();
        return label;
    };
    auto edit = [this](const char* name, const char* text, graph2d::TPlace place) {
        return graph2d::AddEdit(*this, name, text, place);
    };
    StaticText1 = label("StaticText1", "f(x)=", 13, 52);
    EditFunction = edit("EditFunction", "sin(x)", {46, 52, 202, 21});
    StaticText5 = label("StaticText5", "Zorné pole", 33, 85);
    StaticText2 = label("StaticText2", "x", 20, 111);
    EditX1 = edit("EditX1", "-2*pi", {33, 111, 39, 21});
    EditX1->OnExit = [this] { SetDer(); };
    EditX2 = edit("EditX2", "2*pi", {85, 111, 39, 21});
    StaticText7 = label("StaticText7", "y", 143, 110);
    EditY1 = edit("EditY1", "-1.5", {156, 110, 40, 21});
    EditY2 = edit("EditY2", "1.5", {208, 110, 40, 21});
    StaticText3 = label("StaticText3", "Počet segmentů", 52, 143);
    EditSeg = edit("EditSeg", "500", {208, 143, 40, 21});
}

void TControl_Panel::SetDraw2D() {
    graph2d::TPlotWindowRow row{PlotForm};
    row.Width = PlotSize;
    row.Height = PlotSize;
    CreatePlotWindow(row);
    Draw2D->CurveColor = StartCurveColor;
    DerivColor = StartDerivColor;
    FunctColor_Image->Bind(Draw2D->CurveColor);
    DerivColor_Image->Bind(DerivColor);
    ReadSettings();
}

// Every frame reads the settings afresh, so what the user changes during the animation
// shows from the next frame on.
void TControl_Panel::Go() {
    CurrentX = Draw2D->ViewX1;
    do {
        const bool drawn = DrawFrame();
        Draw2D->RepaintImage();
        if (!drawn) return;  // every later frame would only show the same message again
        graph2d::App().ProcessMessages();
        graph2d::App().Sleep(50);
        CurrentX += Draw2D->StepX;
    } while (!(CurrentX > Draw2D->ViewX2));
}

void TControl_Panel::Clear() {
    Draw2D->ClearPlot(graph2d::White);
    Draw2D->RepaintImage();
}

void TControl_Panel::ColorChange() { ColorDialog1.Choose(this, *FunctColor_Image); }

void TControl_Panel::DerivColorChange() { ColorDialog1.Choose(this, *DerivColor_Image); }

// On leaving EditX1: a running animation goes on from the new left end.
void TControl_Panel::SetDer() {
    TDraw2D& d = *Draw2D;
    if (!d.ReadField(*EditX1, d.ViewX1) || !d.ReadField(*EditX2, d.ViewX2) || !d.ReadField(*EditY1, d.ViewY1)) return;
    CurrentX = d.ViewX1;
}

// The point lists hold 801 points: a count they cannot take, or a step so small against
// the bounds that repeated addition would find more points, is refused before drawing.
bool TControl_Panel::ReadSettings() {
    TDraw2D& d = *Draw2D;
    FunctionText = EditFunction->Text();
    if (!d.ReadField(*EditX1, d.ViewX1) || !d.ReadField(*EditX2, d.ViewX2) || !d.ReadField(*EditY1, d.ViewY1) ||
        !d.ReadField(*EditY2, d.ViewY2))
        return false;
    const std::optional<std::int32_t> n = ReadSegmentCount(EditSeg->Text());
    if (!n) {
        graph2d::App().ShowErrorBox(&d, messages::BadSegmentCount);
        return false;
    }
    SegmentCount = *n;
    d.StepX = graph2d::Round((static_cast<graph2d::Extended>(d.ViewX2) - d.ViewX1) / SegmentCount);
    if (CountSamples(d.ViewX1, d.ViewX2, d.StepX, PointCapacity) > PointCapacity) {
        graph2d::App().ShowErrorBox(&d, messages::TooManyPoints);
        return false;
    }
    return true;
}

double TControl_Panel::Derivative(double x) { return tesvik::Derivative(*Draw2D, FunctionText, x, Draw2D->ErrorText); }

bool TControl_Panel::DrawFrame() {
    if (!ReadSettings()) return false;
    TDraw2D& d = *Draw2D;
    d.SetView(d.ViewX1, d.ViewX2, d.ViewY1, d.ViewY2);
    d.ClearPlot(graph2d::White);
    d.Canvas().PenWidth = 1;
    d.Canvas().FontHeight = 10;
    if (CheckBox1->Checked()) {
        d.DrawXAxis(d.ViewX1, d.ViewX2, 0, Red);
        d.DrawYAxis(d.ViewY1, d.ViewY2, 0, Red);
    }
    // A formula that does not compile leaves its message pending; the first point shows it.
    graph2d::CompileExpression(d, FunctionText, d.ErrorText, d.CompiledProgram);
    if (!SampleCurve(d.Points1, [&d] { return graph2d::EvaluateCompiled(d, d.CompiledProgram, d.ErrorText); }))
        return false;
    d.DrawPolyline(d.Points1, PointCount, d.CurveColor);
    LabelLastPoint(d.Points1, d.CurveColor, "f(x)");
    if (!SampleCurve(d.Points2, [this, &d] { return Derivative(d.VarX); })) return false;
    d.DrawPolyline(d.Points2, PointCount, DerivColor);
    LabelLastPoint(d.Points2, DerivColor, "der f(x)");
    DrawSlopeTriangle();
    return true;
}

// Fills points from the start with (x, value) for x = ViewX1, ViewX1 + StepX, ... up to
// the last x not beyond ViewX2, found by repeated addition as ReadSettings counted them.
// A failing value is shown in the error box and ends the list.
bool TControl_Panel::SampleCurve(graph2d::TPointList& points, const std::function<double()>& valueAtVarX) {
    TDraw2D& d = *Draw2D;
    PointCount = 0;
    d.VarX = d.ViewX1;
    do {
        const double y = valueAtVarX();
        points[PointCount++] = {d.VarX, y};
        if (graph2d::ReportError(d)) return false;
        d.VarX += d.StepX;
    } while (!(d.VarX > d.ViewX2) && PointCount < points.size());
    return true;
}

void TControl_Panel::LabelLastPoint(const graph2d::TPointList& points, TColor color, const char* text) {
    const TWorldPoint& last = points[PointCount - 1];
    graph2d::TCanvas& canvas = Draw2D->Canvas();
    canvas.FontColor = color;
    canvas.TextOut(ClampedToInt32(std::int64_t{Draw2D->ScreenX(last.x)} - 30),
                   ClampedToInt32(std::int64_t{Draw2D->ScreenY(last.y)} - 15), text);
}

// The point P on f with its cross, the point Q on f' with its, and the slope triangle:
// the run from P one unit to the right, the tangent over it, the rise of height f'(x0)
// and the ordinate of Q, the two heights labelled alike so that they can be compared.
// f and f' were computed at x0 by the frame unless the settings changed in the meantime;
// then what fails here is left out of this frame.
void TControl_Panel::DrawSlopeTriangle() {
    TDraw2D& d = *Draw2D;
    graph2d::TCanvas& canvas = d.Canvas();
    const double x0 = CurrentX;
    d.VarX = x0;
    const TWorldPoint p{x0, graph2d::EvaluateExpression(d, FunctionText, d.ErrorText)};
    if (!d.ErrorText.empty()) return;
    d.DrawCross(p, CrossSize, Red);
    const TWorldPoint q{x0, Derivative(x0)};
    if (!d.ErrorText.empty()) return;
    d.DrawCross(q, CrossSize, Blue);
    const TWorldPoint r{graph2d::Add(p.x, 1), graph2d::Add(p.y, q.y)};
    const TWorldPoint s{r.x, p.y};
    d.DrawSegment(p, r, graph2d::Black);
    d.DrawSegment(p, s, graph2d::Black);
    canvas.FontColor = graph2d::Black;
    canvas.TextOut(Middle(d.ScreenX(p.x), d.ScreenX(s.x)), ClampedToInt32(std::int64_t{d.ScreenY(s.y)} + 6), "1");
    canvas.FontColor = DerivColor;
    canvas.TextOut(ClampedToInt32(std::int64_t{d.ScreenX(s.x)} + 6), Middle(d.ScreenY(r.y), d.ScreenY(s.y)),
                   "der. f(x)");
    d.DrawSegment(r, s, DerivColor);
    const TWorldPoint t{x0, 0};
    d.DrawSegment(q, t, DerivColor);
    canvas.TextOut(ClampedToInt32(std::int64_t{d.ScreenX(t.x)} + 6), Middle(d.ScreenY(q.y), d.ScreenY(t.y)),
                   "der. f(x)");
}

}  // namespace tesvik
