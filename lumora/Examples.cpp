/*
 * Fills the control window with one of a numbered series of ready settings. Example keeps them in
 * a table built from small lists of field texts, and ApplyExample writes one entry into the panel
 * and the plot window. It starts no drawing: the texts count when a drawing button next starts a
 * run. Entries that do not clear the plot are drawn over what is already there, so the order of
 * the series matters.
 */
#include "lumora/Examples.h"

#include "lumora/ControlPanel.h"

#include <optional>
#include <vector>

namespace lumora {

namespace {

using TPanel = TControl_Panel;
using graph2d::TColor;

// A pointer to member names the field without a panel, so the table can exist before one does;
// ApplyExample joins it to the panel it is given.
struct TFieldText {
    graph2d::TEdit* TPanel::*Field;
    const char* Text;
};
using TFields = std::vector<TFieldText>;

// Three states, because an example may also leave the motion box as the user set it.
enum class TMotion { Kept, Off, On };

// What an example sets; whatever it does not name keeps what it holds.
struct TExample {
    TFields Fields;
    TMotion Motion = TMotion::Kept;
    // Null leaves the style of the axes alone.
    graph2d::TRadioButton* TPanel::*Radio = nullptr;
    std::optional<TColor> Color;
    bool ClearPlot = false;
};

// The left list is taken by value and extended, so shared lists such as SquareView are not changed
// by being added.
TFields operator+(TFields a, const TFields& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TFields View(const char* x1, const char* x2, const char* y1, const char* y2) {
    return {{&TPanel::EditX1, x1}, {&TPanel::EditX2, x2}, {&TPanel::EditY1, y1}, {&TPanel::EditY2, y2}};
}
TFields Family(const char* k1, const char* k2, const char* hk) {
    return {{&TPanel::Editk1, k1}, {&TPanel::EditK2, k2}, {&TPanel::Edithk, hk}};
}
// The interval of a function graph, separate from the view: example 12 computes from 0.1 to 50 but
// shows -5 to 50.
TFields Domain(const char* x1, const char* x2) { return {{&TPanel::EditDefX1, x1}, {&TPanel::EditDefX2, x2}}; }
const TFields SquareView = View("-9", "9", "-9", "9");
const TFields ImplicitRanges{
    {&TPanel::EditIx1, "-9"}, {&TPanel::EditIx2, "9"}, {&TPanel::EditIy1, "-9"}, {&TPanel::EditIy2, "9"}};

// The family is set back to one curve. Otherwise the bounds left by example 5, -8 to 8 by 0.25,
// would trace a curve without k 65 times.
TFields ImplicitFormula(const char* f) {
    return TFields{{&TPanel::EditImpl, f}} + ImplicitRanges + SquareView + Family("1", "1", "1");
}
TFields Function(const char* f) { return {{&TPanel::EditFce, f}}; }

constexpr TColor Green{0, 150, 0}, Blue{0, 0, 255}, Red{200, 0, 0}, Black{0, 0, 0}, DarkBlue{0, 0, 200};
// The halves meet where sqrt(16-x*x) is 0.5, at x about 3.97 on either side. The examples stop at
// 3.95, just before the lower formula would rise above the upper one.
constexpr const char* HeartUpper = "(x*x+abs(x)-6)/(x*x+abs(x)+2)+sqrt(16-x*x)-1";
constexpr const char* HeartLower = "(x*x+abs(x)-6)/(x*x+abs(x)+2)-sqrt(16-x*x)";

// The series: 1 the asymptotes of tan x, 2 and 3 zooming into its pole, 4 the folium,
// 5 and 7 families of 2^x, 6 a moving parametric curve, 8 to 11 an ellipse, two
// hyperbolas and their asymptotes on one picture, 12 and 13 a family converging to e,
// 14 and 15 the two halves of a heart.
const TExample& Example(int n) {
    using enum TMotion;
    // Built on the first call, when the lists above are already initialised. In the first entry k
    // from -3 to 3 gives seven lines, from x = -7.85 to 11.0; the last falls outside the view,
    // which ends at 9.
    static const TExample examples[ExampleCount] = {
        {TFields{{&TPanel::EditImpl, "x-(2*k+1)*pi/2"}} + ImplicitRanges + SquareView + Family("-3", "3", "1"), Off,
         &TPanel::RadioButton3, Green, false},
        {Function("tan(x)") + Domain("1.4", "1.6") + View("1.4", "1.6", "10", "30"),
         Kept,
         &TPanel::RadioButton2,
         {},
         true},
        {Function("tan(x)") + Domain("1.4", "1.6") + View("1.4", "1.6", "30", "100"),
         Kept,
         &TPanel::RadioButton2,
         {},
         true},
        {ImplicitFormula("x^3+y^3-9*x*y"), Off, &TPanel::RadioButton1, Blue, true},
        {Function("2^x+k") + Domain("-9", "9") + ImplicitRanges + SquareView + Family("-8", "8", "0.25"), Off, nullptr,
         Blue, true},
        {TFields{{&TPanel::EditX, "8*sin(5*t+k)"}, {&TPanel::EditY, "8*cos(3*t)"}} + Family("0", "pi", "pi/200"), On,
         nullptr, Blue, true},
        {Function("2^(x+k)") + Domain("-9", "9") + ImplicitRanges + SquareView + Family("-8", "8", "0.05"), On, nullptr,
         Blue, true},
        {ImplicitFormula("x^2/16+y^2/9-1"), Off, nullptr, Blue, true},
        {ImplicitFormula("x^2/16-y^2/9-1"), Off, nullptr, Red, false},
        {ImplicitFormula("-x^2/16+y^2/9-1"), Off, nullptr, Green, false},
        {ImplicitFormula("-x^2/16+y^2/9"), Off, nullptr, Black, false},
        {Function("(1+1/(k*x))^(k*x)") + Domain("0.1", "50") + View("-5", "50", "1.5", "3.5") +
             Family("0.5", "50", "0.5"),
         Off, nullptr, Blue, true},
        {Function("exp(1)") + Domain("0.1", "50") + View("-5", "50", "1.5", "3.5") + Family("1", "1", "1"), Off,
         &TPanel::RadioButton3, Black, false},
        {Function(HeartUpper) + Domain("-3.95", "3.95") + View("-5.5", "5.5", "-8", "3") + Family("1", "1", "1"), Off,
         &TPanel::RadioButton1, Green, true},
        {Function(HeartLower) + Domain("-3.95", "3.95") + View("-5.5", "5.5", "-8", "3") + Family("1", "1", "1"), Off,
         nullptr, DarkBlue, false},
    };
    // Examples count from 1 and the array from 0; ApplyExample has checked n before.
    return examples[n - 1];
}

}  // namespace

// A number outside the series changes nothing. The plot window must exist, since colour and
// clearing go to it directly.
void ApplyExample(int n, TControl_Panel& panel) {
    if (n < 1 || n > ExampleCount) return;
    const TExample& example = Example(n);
    for (const TFieldText& field : example.Fields) (panel.*field.Field)->SetText(field.Text);
    if (example.Color) {
        // Plot window and indicator are set together, so that the colour shown is the one drawn
        // with.
        Draw2D->CurveColor = *example.Color;
        panel.ColorIndicator->Fill(*example.Color);
    }
    if (example.Motion != TMotion::Kept) panel.CheckBox1->SetChecked(example.Motion == TMotion::On);
    if (example.Radio) (panel.*example.Radio)->SetChecked(true);
    // No repaint is requested here; the next run repaints after its first curve.
    if (example.ClearPlot) Draw2D->ClearPlot(graph2d::White);
}

}  // namespace lumora
