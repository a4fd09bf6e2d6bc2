/*
 * Builds the control window and turns its buttons into work on the plot window. The constructor
 * makes the fields and buttons row by row, then has Setting create the plot window. Each of the
 * four curve handlers wraps its fields in a curve object and gives it to DrawingRun, which reads
 * the view and the family and returns when the run is over. Clear, Save and the stop button touch
 * state that a paused run shares: the bitmap and the stop request.
 */
#include "lumora/ControlPanel.h"

#include "graph2d/raster/BitmapFile.h"
#include "lumora/ImplicitCurve.h"
#include "lumora/IntervalPicture.h"
#include "lumora/Messages.h"
#include "lumora/PlotForm.h"
#include "lumora/SegmentCurves.h"

namespace lumora {

using graph2d::AddButton;
using enum graph2d::THandlerKind;
using graph2d::AddEdit;
using graph2d::AddLabel;
using graph2d::AddPanel;
using graph2d::App;
using graph2d::TFontFace;

// Null until the window is built. The base class constructor receives both pointers, and Draw2D is
// first used in Setting, after CreatePlotWindow.
TControl_Panel* Control_Panel = nullptr;
graph2d::TDraw2D* Draw2D = nullptr;

namespace {
const TFontFace WindowFont{"Times New Roman", 21, true};
const TFontFace FieldFont{"Times New Roman", 19, true};
const TFontFace WideButtonFont{"Times New Roman", 21, true};  // "f(x) =" is the widest caption
const TFontFace ButtonFont{"Times New Roman", 24, true};
// Takes its font from WindowFont, so it must stay below it: objects of one file are initialised in
// the order of their definitions.
const graph2d::TControlForm Form{
    "Lumora", 1, 0, 428, 751, WindowFont, std::nullopt, graph2d::TExitKind::EndsAtOnce, graph2d::TLanguage::Czech};

// text is the entry the field starts with, written as a formula: bounds may be 2*pi or -2^3 as
// well as plain numbers.
graph2d::TEdit* Field(graph2d::TWidget& parent, const char* name, const char* text, graph2d::TPlace place) {
    graph2d::TEdit* edit = AddEdit(parent, name, text, place);
    graph2d::SetControlFont(*edit, FieldFont);
    return edit;
}

// The button is registered as Draws, the kind that the clear, colour and save buttons also have;
// stop and end have kinds of their own.
graph2d::TButton* DrawingButton(graph2d::TWidget& parent, const char* name, const char* caption, graph2d::TPlace place,
                                const TFontFace& font, graph2d::THandler onClick) {
    graph2d::TButton* button = AddButton(parent, name, caption, place, Draws, std::move(onClick));
    graph2d::SetControlFont(*button, font);
    return button;
}
}  // namespace

TControl_Panel::TControl_Panel() : TControlWindow(Control_Panel, Draw2D, Form) {
    CreateTopRow();
    CreateFunctionPanel();
    CreateParametricPanel();
    CreatePolarPanel();
    CreateImplicitPanel();
    CreateFamilyPanel();
    CreateViewPanel();
    // Must come after the rows: Setting binds ColorIndicator, a pointer that CreateTopRow sets.
    RunCreation([this] { Setting(); });
}

void TControl_Panel::CreateTopRow() {
    Button4 = AddButton(*this, "Button4", "barva", {210, 3, 65, 25}, Draws, [this] { ColorChange(); });
    Button3 = AddButton(*this, "Button3", "vymaž", {280, 3, 65, 25}, Draws, [this] { Clear(); });
    Button5 = AddButton(*this, "Button5", "stop", {350, 3, 65, 25}, Stops, [this] { Button5Click(); });
    // A click on the indicator opens the same dialog as the button above it.
    ColorIndicator = graph2d::AddColorIndicator(*this, "ColorIndicator", {210, 29, 65, 22}, [this] { ColorChange(); });
    Button1 = AddButton(*this, "Button1", "ulož", {280, 29, 65, 25}, Draws, [this] { Save(); });
    Button2 = AddButton(*this, "Button2", "konec", {350, 29, 65, 25}, Ends, [this] { Finish(); });
    Label1 = AddLabel(*this, "Label1", "graf funkce", {10, 26});
}

void TControl_Panel::CreateFunctionPanel() {
    Panel1 = AddPanel(*this, "Panel1", {8, 54, 409, 78});
    ButtonF = DrawingButton(*Panel1, "ButtonF", "f(x) =", {7, 7, 66, 34}, WideButtonFont, [this] { Funkce(); });
    EditFce = Field(*Panel1, "EditFce", "2^x", {78, 9, 323, 29});
    // The last three numbers repeat the left edges of the two bound fields below and their common
    // width: 128, 199 and 61. The other interval pictures follow the same rule, so a field that is
    // moved or resized needs its picture's numbers changed with it.
    AddIntervalPicture(*Panel1, "Image6", "x", {80, 40, 193, 33}, 128, 199, 61);
    EditDefX1 = Field(*Panel1, "EditDefX1", "-2^3", {128, 42, 61, 29});
    EditDefX2 = Field(*Panel1, "EditDefX2", "2^3", {199, 42, 61, 29});
}

void TControl_Panel::CreateParametricPanel() {
    Label2 = AddLabel(*this, "Label2", "křivka zadaná parametricky", {10, 133});
    Panel2 = AddPanel(*this, "Panel2", {8, 155, 409, 110});
    // Both buttons start the same run, since a point needs x and y together; neither draws a half
    // of its own.
    ButtonX = DrawingButton(*Panel2, "ButtonX", "x = ", {8, 5, 65, 33}, ButtonFont, [this] { Param(); });
    ButtonY = DrawingButton(*Panel2, "ButtonY", "y =", {8, 42, 65, 33}, ButtonFont, [this] { Param(); });
    // Together the two entries are r = 9*sin(2*t), a rose with four leaves. At t = pi/4 both x and
    // y are about 6.36, so the tip lies 9 from the origin and fits the starting view of -9 to 9.
    EditX = Field(*Panel2, "EditX", "9*sin(2*t)*cos(t)", {80, 9, 321, 29});
    EditY = Field(*Panel2, "EditY", "9*sin(2*t)*sin(t)", {80, 42, 321, 29});
    AddIntervalPicture(*Panel2, "Image2", "t", {80, 72, 193, 33}, 126, 195, 61);
    Editt1 = Field(*Panel2, "Editt1", "0", {126, 74, 61, 29});
    Editt2 = Field(*Panel2, "Editt2", "2*pi", {195, 74, 61, 29});
}

void TControl_Panel::CreatePolarPanel() {
    Label3 = AddLabel(*this, "Label3", "křivka v polárních souřadnicích", {10, 267});
    Panel3 = AddPanel(*this, "Panel3", {8, 289, 409, 81});
    ButtonR = DrawingButton(*Panel3, "ButtonR", "r = ", {8, 8, 65, 33}, ButtonFont, [this] { Polar(); });
    // A spiral of three turns over t from -3*pi to 3*pi: the radius grows from exp(-1.885), about
    // 0.15, to exp(1.885), about 6.6, which stays inside the starting view.
    Edit_Polar = Field(*Panel3, "Edit_Polar", "exp(t/5)", {78, 9, 323, 29});
    AddIntervalPicture(*Panel3, "Image1", "t", {80, 44, 193, 33}, 125, 194, 61);
    Editt1_Pol = Field(*Panel3, "Editt1_Pol", "-3*pi", {125, 46, 61, 29});
    Editt2_pol = Field(*Panel3, "Editt2_pol", "3*pi", {194, 46, 61, 29});
}

void TControl_Panel::CreateImplicitPanel() {
    Label4 = AddLabel(*this, "Label4", "křivka zadaná implicitně", {10, 370});
    Panel4 = AddPanel(*this, "Panel4", {8, 392, 409, 121});
    Button0 = DrawingButton(*Panel4, "Button0", "0 = ", {8, 8, 65, 33}, ButtonFont, [this] { Implicit(); });
    // The curve is where the expression is zero, so y = tan(x) is entered as y-tan(x).
    EditImpl = Field(*Panel4, "EditImpl", "y-tan(x)", {78, 8, 323, 29});
    AddIntervalPicture(*Panel4, "Image4", "x", {80, 40, 193, 33}, 129, 197, 61);
    AddIntervalPicture(*Panel4, "Image7", "y", {80, 80, 193, 33}, 129, 198, 61);
    EditIx1 = Field(*Panel4, "EditIx1", "-9", {129, 41, 61, 31});
    EditIx2 = Field(*Panel4, "EditIx2", "9", {197, 41, 61, 31});
    EditIy1 = Field(*Panel4, "EditIy1", "-9", {129, 81, 61, 31});
    EditIy2 = Field(*Panel4, "EditIy2", "9", {198, 81, 61, 31});
}

void TControl_Panel::CreateFamilyPanel() {
    Label6 = AddLabel(*this, "Label6", "parametr pro systém křivek", {10, 514});
    Panel6 = AddPanel(*this, "Panel6", {8, 536, 409, 49});
    AddIntervalPicture(*Panel6, "Image8", "k", {8, 8, 193, 41}, 59, 128, 61);
    // With 1, 1 and 1 the family is a single curve: the run draws k = 1, steps to 2, finds it
    // above the upper bound and ends.
    Editk1 = Field(*Panel6, "Editk1", "1", {59, 10, 61, 31});
    EditK2 = Field(*Panel6, "EditK2", "1", {128, 10, 61, 31});
    Label7 = AddLabel(*Panel6, "Label7", "hk=", {208, 16});
    Edithk = Field(*Panel6, "Edithk", "1", {246, 10, 61, 31});
    CheckBox1 = graph2d::AddCheckBox(*Panel6, "CheckBox1", "pohyb", false, {312, 16, 81, 25});
}

void TControl_Panel::CreateViewPanel() {
    Label5 = AddLabel(*this, "Label5", "rozměry výstupního okna", {10, 583});
    Panel5 = AddPanel(*this, "Panel5", {8, 604, 409, 117});
    AddIntervalPicture(*Panel5, "Image3", "x", {8, 9, 193, 33}, 57, 127, 61);
    AddIntervalPicture(*Panel5, "Image5", "y", {208, 9, 193, 33}, 252, 324, 61);
    // Each pair must be strictly increasing, or ReadView refuses the run with an error box and
    // leaves the plot window's view as it was.
    EditX1 = Field(*Panel5, "EditX1", "-9", {57, 10, 61, 31});
    EditX2 = Field(*Panel5, "EditX2", "9", {127, 10, 61, 31});
    EditY1 = Field(*Panel5, "EditY1", "-9", {252, 10, 61, 31});
    EditY2 = Field(*Panel5, "EditY2", "9", {324, 10, 61, 31});
    using graph2d::AddRadioButton;
    // DrawAxes tells the styles apart by position in this order: the first draws axes through 0,
    // the second scales near the edges, the third nothing. A new style needs a case there too.
    RadioButton1 = AddRadioButton(*Panel5, "RadioButton1", "souřadné osy", true, {8, 46, 145, 25});
    RadioButton2 = AddRadioButton(*Panel5, "RadioButton2", "stupnice na okraji", false, {8, 71, 185, 25});
    RadioButton3 = AddRadioButton(*Panel5, "RadioButton3", "bez souřadných os", false, {208, 47, 185, 25});
}

// The plot window, white, with the grid on its axes; the formulas know TRUNC.
void TControl_Panel::Setting() {
    graph2d::TPlotWindowRow row{PlotForm};
    row.Settings.AxisGrid = true;
    row.Caption = "Lumora";
    // The row is filled before this call, which takes it; the lines after it already go through
    // Draw2D, so they cannot move above it.
    CreatePlotWindow(row);
    Draw2D->Dialect.Trunc = true;
    Draw2D->CurveColor = {0, 0, 200};
    ColorIndicator->Bind(Draw2D->CurveColor);
}

// Applies from the next curve on, also to a family that pauses.
void TControl_Panel::ColorChange() { ColorDialog1.Choose(this, *ColorIndicator); }

// Only the picture goes; fields, view and colour stay. A family pausing without motion continues
// on the emptied plot and does not draw its axes again, because the run draws them once at its
// start.
void TControl_Panel::Clear() {
    Draw2D->ClearPlot(graph2d::White);
    Draw2D->RepaintImage();
}

// The plot under the name exactly as entered; a failed save leaves an existing file whole.
void TControl_Panel::Save() {
    const std::optional<std::string> fileName = App().ChooseSavePicture(this);
    // No name means that nothing was chosen: nothing is written and no error is shown.
    if (!fileName) return;
    // The bitmap itself is saved, so the file holds what has been drawn so far, even in the middle
    // of a family.
    const std::optional<std::string> failure = graph2d::SaveBitmapFile(Draw2D->Image1->Bitmap, *fileName);
    if (failure) App().ShowErrorBox(this, messages::SaveFailed + *failure);
}

// Only leaves a request. DrawingRun looks at it after showing a curve and pausing, so the plot
// keeps the curves already drawn; the next run clears the request when it starts.
void TControl_Panel::Button5Click() { graph2d::AskStop(); }

// The curve can be a local object because DrawingRun does not return before the run ends. A run
// started inside a paused one has its own curve object, but shares the view and the family bounds
// with it.
void TControl_Panel::Funkce() {
    TFunctionCurve curve(*Draw2D, {.F = *EditFce, .X1 = *EditDefX1, .X2 = *EditDefX2});
    DrawingRun(curve);
}

void TControl_Panel::Param() {
    TParametricCurve curve(*Draw2D, {.X = *EditX, .Y = *EditY}, {.T1 = *Editt1, .T2 = *Editt2});
    DrawingRun(curve);
}

// The interval of t is this panel's own, apart from that of the parametric curve.
void TControl_Panel::Polar() {
    TPolarCurve curve(*Draw2D, {.R = *Edit_Polar}, {.T1 = *Editt1_Pol, .T2 = *Editt2_pol});
    DrawingRun(curve);
}

// A k in the expression makes a family here as well: x-k with k from 1 to 3 by 1 gives three
// vertical lines, one for each pass of the run.
void TControl_Panel::Implicit() {
    TImplicitCurve curve(*Draw2D, *EditImpl);
    DrawingRun(curve);
}

}  // namespace lumora
