/*
 * Turns two typed formulas and a parameter range into a curve that grows on the plot window one
 * point at a time. A drawing reads the fields, sets the view, checks that the run ends within the
 * point list, compiles both formulas and only then traces. The stages share their state through
 * the plot window behind Draw2D: view bounds, the running parameter VarT, ErrorText, the curve
 * colour and Points1. A field or formula that fails ends the drawing at that stage, after its
 * message has been shown. Presets only fill the fields; nothing is drawn from them until the next
 * drawing is started.
 */
#include "vintra/ControlPanel.h"

#include "vintra/Presets.h"

namespace vintra {

using graph2d::AddButton;
using enum graph2d::THandlerKind;
using graph2d::AddCheckBox;
using graph2d::AddEdit;
using graph2d::AddLabel;
using graph2d::AddRadioButton;
using graph2d::TColor;

TControl_Panel* Control_Panel = nullptr;
// The drawing and clearing methods dereference this without a test, so the plot window must exist
// before any of them runs; the constructor sees to that through SetDraw2D.
graph2d::TDraw2D* Draw2D = nullptr;

namespace {
const graph2d::TControlForm Form{"Control_Panel",
                                 7,
                                 8,
                                 320,
                                 559,
                                 {"MS Sans Serif", 16, false, true},
                                 std::nullopt,
                                 graph2d::TExitKind::EndsAtOnce,
                                 graph2d::TLanguage::Czech};
constexpr TColor AxisRed{255, 0, 0};
constexpr int PointWait = 50;  // milliseconds: the pace of the animation
}  // namespace

TControl_Panel::TControl_Panel() : TControlWindow(Control_Panel, Draw2D, Form) {
    CreateControls();
    CreateRanges();
    // Comes after both Create calls because SetDraw2D uses ColorIndicator, which CreateRanges
    // makes.
    RunCreation([this] { SetDraw2D(); });
}

void TControl_Panel::CreateControls() {
    Button1 = AddButton(*this, "Button1", "Kresli", {4, 7, 65, 33}, Draws, [this] { Param_Curve(); });
    Button3 = AddButton(*this, "Button3", "Vymaž", {72, 8, 65, 33}, Draws, [this] { Clear(); });
    Button2 = AddButton(*this, "Button2", "konec", {138, 7, 65, 33}, Ends, [this] { Finish(); });
    StaticText3 = AddLabel(*this, "StaticText3", "Rovnice", {10, 46});
    StaticText4 = AddLabel(*this, "StaticText4", "x =", {10, 65});
    EditEq1 = AddEdit(*this, "EditEq1", "3*cos(t)", {36, 65, 237, 24});
    StaticText6 = AddLabel(*this, "StaticText6", "y =", {10, 91});
    EditEq2 = AddEdit(*this, "EditEq2", "3*sin(t)", {36, 98, 237, 24});
    // One handler serves all four buttons; Zadani asks the buttons themselves which of them is
    // checked.
    const auto preset = [this] { Zadani(); };
    RadioButton1 = AddRadioButton(*this, "RadioButton1", "kružnice", true, {16, 144, 200, 17}, preset);
    RadioButton2 = AddRadioButton(*this, "RadioButton2", "šikmý vrh", false, {16, 160, 200, 17}, preset);
    RadioButton3 = AddRadioButton(*this, "RadioButton3", "Descartův list", false, {16, 176, 200, 17}, preset);
    RadioButton4 = AddRadioButton(*this, "RadioButton4", "dráha planety", false, {16, 194, 200, 17}, preset);
}

void TControl_Panel::CreateRanges() {
    StaticText5 = AddLabel(*this, "StaticText5", "Zorné pole", {18, 226});
    StaticText2 = AddLabel(*this, "StaticText2", "x", {14, 252});
    EditX1 = AddEdit(*this, "EditX1", "-4", {36, 252, 100, 24});
    EditX2 = AddEdit(*this, "EditX2", "4", {150, 252, 100, 24});
    StaticText7 = AddLabel(*this, "StaticText7", "y", {14, 284});
    EditY1 = AddEdit(*this, "EditY1", "-4", {36, 284, 100, 24});
    EditY2 = AddEdit(*this, "EditY2", "4", {150, 284, 100, 24});
    StaticText11 = AddLabel(*this, "StaticText11", "Parametr", {10, 330});
    StaticText1 = AddLabel(*this, "StaticText1", "t", {14, 357});
    EditT1 = AddEdit(*this, "EditT1", "0", {36, 357, 100, 24});
    EditT2 = AddEdit(*this, "EditT2", "2*pi", {150, 357, 100, 24});
    EditSeg = AddEdit(*this, "EditSeg", "100", {31, 390, 58, 24});
    StaticText8 = AddLabel(*this, "StaticText8", "počet segmentů", {115, 390});
    Button4 = AddButton(*this, "Button4", "Barva křivky", {8, 424, 113, 25}, Draws, [this] { ColorChange(); });
    ColorIndicator = graph2d::AddColorIndicator(*this, "ColorIndicator", {136, 424, 81, 25});
    CheckBox1 = AddCheckBox(*this, "CheckBox1", "ukaž osy", true, {13, 462, 200, 20});
    CheckBox2 = AddCheckBox(*this, "CheckBox2", "přerušovat", false, {13, 486, 200, 20});
}

// The formulas read the parameter with vintra's power rule: a base below the engine's
// threshold raised to a fractional power is 0.
void TControl_Panel::SetDraw2D() {
    graph2d::TPlotWindowRow row{PlotForm};
    row.Width = 500;
    row.Height = 500;
    row.BackgroundKind = graph2d::TPlotWindowRow::ClearPlot;
    row.Caption = "Parametric Curve";
    graph2d::TDraw2D& draw2D = CreatePlotWindow(row);
    // Set once here, before a formula can be compiled or evaluated for a drawing.
    draw2D.Dialect.ZeroBasePowerIsZero = true;
    draw2D.CurveColor = {0, 0, 200};
    ColorIndicator->Bind(draw2D.CurveColor);
}

void TControl_Panel::Param_Curve() {
    TParameterRange range;
    if (!ReadSettings(range)) return;
    Draw2D->SetView(Draw2D->ViewX1, Draw2D->ViewX2, Draw2D->ViewY1, Draw2D->ViewY2);
    if (CheckBox1->Checked()) DrawAxes();
    // The step has to be in the range before RefuseRun can judge it. From 0 to 2*pi with 100
    // segments it is about 0.0628; a count of 0 raises the fault here, so the refusal below is not
    // reached.
    range.Step = ParameterStep(range.T1, range.T2, SegmentCount);
    // Refused before the first point: such a run would not end within Points1.
    if (const char* refusal = RefuseRun(range, SegmentCount)) {
        graph2d::App().ShowErrorBox(this, refusal);
        return;
    }
    // TracePoints does not set the parameter itself but goes on from where VarT stands, so without
    // this line a second drawing would start at the end of the first.
    Draw2D->VarT = range.T1;
    graph2d::TCompiledProgram x{}, y{};
    // Both formulas are compiled before the first point, so a mistake in y cannot leave half a
    // curve. The axes may already be on the canvas by then.
    if (!Compile(FormulaX, x) || !Compile(FormulaY, y)) return;
    if (TracePoints(range, x, y)) Draw2D->RepaintImage();
}

bool TControl_Panel::ReadSettings(TParameterRange& range) {
    FormulaX = EditEq1->Text();
    FormulaY = EditEq2->Text();
    graph2d::TDraw2D& d = *Draw2D;
    // The chain stops at the first field that fails: the bounds before it have already replaced
    // the old ones, those after it are unread, and SegmentCount keeps its earlier value.
    const bool read = d.ReadField(*EditX1, d.ViewX1) && d.ReadField(*EditX2, d.ViewX2) &&
                      d.ReadField(*EditY1, d.ViewY1) && d.ReadField(*EditY2, d.ViewY2) &&
                      d.ReadField(*EditT1, range.T1) && d.ReadField(*EditT2, range.T2);
    if (!read) return false;
    // Unlike the bounds, which may be formulas such as 2*pi, the count must be a plain number:
    // "100.7" gives 100, but "2*50" gives 0.
    SegmentCount = ReadSegmentCount(EditSeg->Text());
    return true;
}

// Labels 10 pixels high; the axes then colour pen and font in their own colour.
void TControl_Panel::DrawAxes() {
    graph2d::TCanvas& canvas = Draw2D->Canvas();
    canvas.PenWidth = 1;
    canvas.FontColor = graph2d::White;
    canvas.FontHeight = 10;
    Draw2D->DrawXAxis(Draw2D->ViewX1, Draw2D->ViewX2, 0, AxisRed);
    Draw2D->DrawYAxis(Draw2D->ViewY1, Draw2D->ViewY2, 0, AxisRed);
}

bool TControl_Panel::Compile(const std::string& formula, graph2d::TCompiledProgram& program) {
    // The outcome is taken from ErrorText, which ReportError examines on the next line.
    graph2d::CompileExpression(*Draw2D, formula, Draw2D->ErrorText, program);
    return !graph2d::ReportError(*Draw2D);
}

// A point every step; segment i joins point i - 1 to point i, and a dashed curve
// leaves out the even segments. The window is repainted and the animation waits
// after every point; the end test follows the step. False when a point did not
// evaluate; its message has been shown.
bool TControl_Panel::TracePoints(const TParameterRange& range, const graph2d::TCompiledProgram& x,
                                 const graph2d::TCompiledProgram& y) {
    graph2d::TPointList& points = Draw2D->Points1;
    const bool dashed = CheckBox2->Checked();
    // Counts the points stored so far and is also the index of the next one. With t from 0 to 4
    // and 4 segments the step is 1 and points arise at 0, 1, 2, 3, 4 and 5: six points, five
    // segments.
    std::uint16_t i = 0;
    do {
        points[i].x = graph2d::EvaluateCompiled(*Draw2D, x, Draw2D->ErrorText);
        // Checked before y is evaluated, because both evaluations report through the same
        // ErrorText.
        if (graph2d::ReportError(*Draw2D)) return false;
        points[i].y = graph2d::EvaluateCompiled(*Draw2D, y, Draw2D->ErrorText);
        if (graph2d::ReportError(*Draw2D)) return false;
        // The first point has no predecessor to join. Dashed, the six points of the example above
        // give only segments 1, 3 and 5.
        if (i > 0 && (!dashed || i % 2 == 1)) Draw2D->DrawSegment(points[i - 1], points[i], Draw2D->CurveColor);
        Draw2D->RepaintImage();
        graph2d::App().Sleep(PointWait);
        // Moves on only after x and y have both been computed for the same t. The step is added to
        // the stored value each time, so rounding accumulates over the run.
        Draw2D->VarT = NextParameter(Draw2D->VarT, range.Step);
        ++i;
    } while (i < points.size() && ParameterContinues(Draw2D->VarT, range));
    return true;
}

void TControl_Panel::Zadani() {
    // The order of this list must match that of Presets, since the index picks the row:
    // RadioButton2 gives 1, the oblique throw.
    const int checked = graph2d::CheckedIndex({RadioButton1, RadioButton2, RadioButton3, RadioButton4});
    // A negative index means that no button is checked; the fields then keep their texts.
    if (checked < 0) return;
    const TPreset& preset = Presets[static_cast<std::size_t>(checked)];
    EditEq1->SetText(preset.X);
    EditEq2->SetText(preset.Y);
    EditX1->SetText(preset.X1);
    EditX2->SetText(preset.X2);
    EditY1->SetText(preset.Y1);
    EditY2->SetText(preset.Y2);
    EditT1->SetText(preset.T1);
    EditT2->SetText(preset.T2);
}

// The axes are not drawn again.
void TControl_Panel::Clear() {
    // Only the picture is wiped. Points1 and the fields stay as they are, and the next drawing
    // fills the points again from index 0.
    Draw2D->ClearPlot(graph2d::White);
    Draw2D->RepaintImage();
}

// CurveColor is not assigned here; the indicator was bound to it in SetDraw2D.
void TControl_Panel::ColorChange() { ColorDialog1.Choose(this, *ColorIndicator); }

}  // namespace vintra
