/*
 * Collects a formula, a view and a parameter range from the control window and has TPolarTrace
 * draw the curve. Polar_Curve is the main path: ReadSettings copies the fields, the step is
 * checked, the view is set, the axes are drawn if wanted, the formula is compiled and the trace
 * runs. The view limits, VarT, the compiled program and the colours live in the plot window, the
 * formula text, bounds and count in this object. The trace reads its starting angle from VarT, so
 * that must be set before each run.
 */
#include "orbanel/ControlPanel.h"

namespace orbanel {

using graph2d::TColor;

TControl_Panel* Control_Panel = nullptr;
TDraw2D* Draw2D = nullptr;

namespace {
const graph2d::TControlForm Form{
    "Control_Panel",          160, 52, 299, 457, {"MS Sans Serif", 11}, std::nullopt, graph2d::TExitKind::EndsAtOnce,
    graph2d::TLanguage::Czech};
const graph2d::TFontFace FieldFont{"MS Sans Serif", 16, false, true};
constexpr TColor AxisColor{200, 0, 0};

// Returns its argument, so that creating a control, giving it FieldFont and storing the pointer
// fit in one expression.
template <class TControl>
TControl* Bold(TControl* control) {
    graph2d::SetControlFont(*control, FieldFont);
    return control;
}
}  // namespace

TControl_Panel::TControl_Panel() : TControlWindow(Control_Panel, Draw2D, Form) {
    using graph2d::AddButton;
    using enum graph2d::THandlerKind;
    Button1 = Bold(AddButton(*this, "Button1", "Kresli", {4, 7, 65, 25}, Draws, [this] { Polar_Curve(); }));
    Button3 = Bold(AddButton(*this, "Button3", "Vymaž", {72, 8, 70, 25}, Draws, [this] { Clear(); }));
    Button2 = Bold(AddButton(*this, "Button2", "Konec", {146, 7, 65, 25}, Ends, [this] { Finish(); }));
    AddFields();
    Button4 = Bold(AddButton(*this, "Button4", "Barva", {8, 368, 81, 25}, Draws, [this] { ChangeColor(); }));
    ColorIndicator = graph2d::AddColorIndicator(*this, "ColorIndicator", {96, 368, 81, 25});
    // SetDraw2D fills ColorIndicator and sets its handler, so the indicator must already be
    // created.
    RunCreation([this] { SetDraw2D(); });
}

void TControl_Panel::AddFields() {
    using graph2d::AddCheckBox, graph2d::AddEdit, graph2d::AddLabel, graph2d::AddRadioButton;
    StaticText3 = AddLabel(*this, "StaticText3", "Rovnice", {26, 46});
    StaticText4 = AddLabel(*this, "StaticText4", "r =", {26, 65});
    EditEq = Bold(AddEdit(*this, "EditEq", "-1/(1+0.8*cos(t))", {52, 65, 205, 24}));
    RadioButton1 = Bold(AddRadioButton(*this, "RadioButton1", "prostá parametrizace ", true, {16, 96, 260, 22}));
    RadioButton2 = Bold(AddRadioButton(*this, "RadioButton2", "parametrizace obloukem", false, {16, 120, 260, 22}));
    RadioButton3 = Bold(AddRadioButton(*this, "RadioButton3", "parametrizace plochou", false, {16, 144, 260, 22}));
    CheckBox1 = Bold(AddCheckBox(*this, "CheckBox1", "zobraz osy", true, {21, 164, 200, 22}));
    CheckBox2 = Bold(AddCheckBox(*this, "CheckBox2", "zobraz plochy", false, {21, 186, 200, 22}));
    StaticText5 = AddLabel(*this, "StaticText5", "Zorné pole", {26, 208});
    StaticText2 = AddLabel(*this, "StaticText2", "x", {26, 234});
    EditX1 = Bold(AddEdit(*this, "EditX1", "-2", {52, 234, 97, 24}));
    EditX2 = Bold(AddEdit(*this, "EditX2", "6", {160, 234, 97, 24}));
    StaticText7 = AddLabel(*this, "StaticText7", "y", {26, 266});
    EditY1 = Bold(AddEdit(*this, "EditY1", "-4", {52, 266, 97, 24}));
    EditY2 = Bold(AddEdit(*this, "EditY2", "4", {160, 266, 97, 24}));
    StaticText1 = AddLabel(*this, "StaticText1", "t", {26, 299});
    EditFi1 = Bold(AddEdit(*this, "EditFi1", "-pi", {52, 299, 97, 24}));
    EditFi2 = Bold(AddEdit(*this, "EditFi2", "pi", {160, 299, 97, 24}));
    // The count sets the base step, not the number of strokes. From -pi to pi with 500 the base
    // step is about 0.01257; the plain rule advances by a fifth of it, about 0.00251, and so takes
    // roughly 2500 steps.
    EditSeg = Bold(AddEdit(*this, "EditSeg", "500", {39, 332, 110, 24}));
    StaticText6 = AddLabel(*this, "StaticText6", "segmentů", {155, 332});
}

// The first clearing is framed in black: the colour dialog holds no colour yet.
void TControl_Panel::SetDraw2D() {
    graph2d::TPlotWindowRow row{PlotForm};
    row.Settings.Clear = graph2d::TClearForm::Framed;
    row.Width = 700;
    row.Height = 700;
    row.BackgroundKind = graph2d::TPlotWindowRow::ClearPlot;
    row.Caption = "Polar Curve";
    TDraw2D& draw2D = CreatePlotWindow(row);
    draw2D.CurveColor = {0, 0, 200};
    ColorIndicator->Fill(draw2D.CurveColor);
    // Set only after CreatePlotWindow: until here DialogColor is black, and from now on FramePen
    // returns the curve's colour.
    draw2D.DialogColor = draw2D.CurveColor;
    // Captures nothing and goes through the global Draw2D; a colour set on the indicator reaches
    // both the curve and the dialog.
    ColorIndicator->OnSet = [](graph2d::TColor c) { Draw2D->DialogColor = Draw2D->CurveColor = c; };
}

void TControl_Panel::Polar_Curve() {
    if (!ReadSettings()) return;
    // Equal bounds are refused, and so is a negative count with T1 below T2: 0 to 1 with -5 would
    // step away from 1. A count of 0 passes this check and faults in the trace's division.
    if (!StepReachesEnd(T1, T2, SegmentCount)) {
        graph2d::App().ShowErrorBox(Draw2D, NoEndMessage);
        return;
    }
    // Axes and trace both convert world points through this view, so it comes before either.
    Draw2D->SetView(Draw2D->ViewX1, Draw2D->ViewX2, Draw2D->ViewY1, Draw2D->ViewY2);
    graph2d::TCanvas& canvas = Draw2D->Canvas();
    canvas.PenWidth = 1;
    canvas.FontColor = graph2d::White;
    canvas.FontHeight = 10;
    // The axes go in first, so the curve is drawn over them.
    if (CheckBox1->Checked()) {
        Draw2D->DrawXAxis(Draw2D->ViewX1, Draw2D->ViewX2, 0, AxisColor);
        Draw2D->DrawYAxis(Draw2D->ViewY1, Draw2D->ViewY2, 0, AxisColor);
    }
    // The trace evaluates its first point at VarT and then keeps advancing it, so an earlier run
    // leaves it away from T1.
    Draw2D->VarT = T1;
    // Compiled once, then evaluated at every step. ErrorText is not looked at here but in the
    // trace, after its first evaluation; a text found there ends the drawing with an error box.
    graph2d::CompileExpression(*Draw2D, FormulaText, Draw2D->ErrorText, Draw2D->CompiledProgram);
    TPolarTrace(*Draw2D, {T1, T2, SegmentCount, Parametrization(), CheckBox2->Checked()}).Run();
}

// The view and the count take plain numbers, the parameter bounds formulas.
bool TControl_Panel::ReadSettings() {
    using graph2d::ReadPlainNumber;
    FormulaText = EditEq->Text();
    Draw2D->ViewX1 = ReadPlainNumber(EditX1->Text());
    Draw2D->ViewX2 = ReadPlainNumber(EditX2->Text());
    Draw2D->ViewY1 = ReadPlainNumber(EditY1->Text());
    Draw2D->ViewY2 = ReadPlainNumber(EditY2->Text());
    // Stops at the first bound that fails. By then the formula text and the view limits hold the
    // new input, while SegmentCount keeps its old value; the caller returns before SetView, so
    // nothing is drawn.
    if (!Draw2D->ReadField(*EditFi1, T1) || !Draw2D->ReadField(*EditFi2, T2)) return false;
    SegmentCount = graph2d::ReadPlainCount(EditSeg->Text());
    return true;
}

// The index follows the order of the list, so the buttons must stay in the order plain, arc, area.
// Any index but 1 and 2 means plain.
TParametrization TControl_Panel::Parametrization() const {
    switch (graph2d::CheckedIndex({RadioButton1, RadioButton2, RadioButton3})) {
        case 1:
            return TParametrization::Arc;
        case 2:
            return TParametrization::Area;
        default:
            return TParametrization::Plain;
    }
}

void TControl_Panel::Clear() {
    // Only the picture is wiped; the fields and the curve colour stay as they are.
    Draw2D->ClearPlot(graph2d::White);
    Draw2D->RepaintImage();
}

// The indicator shows the dialog's colour, confirmed or not; CurveColor changes only
// when the user confirms.
void TControl_Panel::ChangeColor() {
    if (const auto chosen = graph2d::App().ChooseColor(this, Draw2D->DialogColor)) {
        Draw2D->DialogColor = *chosen;
        Draw2D->CurveColor = *chosen;
    }
    // DialogColor can differ from CurveColor here, because each filled sector flips CurveColor to
    // its complement: {0, 0, 200} becomes {255, 255, 55} after one sector.
    ColorIndicator->Fill(Draw2D->DialogColor);
}

}  // namespace orbanel
