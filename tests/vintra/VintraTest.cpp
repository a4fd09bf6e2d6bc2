// vintra driven through its control window as a user would. The waits of the
// animation are recorded by the scripted platform instead of being slept.
#include "tests/support/Controls.h"
#include "tests/support/Pixels.h"
#include "tests/support/Printers.h"
#include "tests/support/ScriptedPlatform.h"
#include "vintra/ControlPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vintra {
namespace {

using graph2d::TColor;
using testing_support::Click;
using testing_support::ScriptedPlatform;
using testing_support::Tick;
using testing_support::TShownBox;
using PixelSet = std::set<std::pair<int, int>>;

constexpr TColor Blue{0, 0, 200}, Red{255, 0, 0};

PixelSet PixelsOf(TColor c) { return testing_support::PixelsOf(Draw2D->Image1->Bitmap, c); }

bool AllWhite() { return PixelsOf(graph2d::White).size() == 500u * 500u; }

// Row 250 from column first to column last.
PixelSet RowSpan(int first, int last) {
    PixelSet s;
    for (int x = first; x <= last; ++x) s.insert({x, 250});
    return s;
}

PixelSet Dashes(std::initializer_list<std::pair<int, int>> spans) {
    PixelSet s;
    for (auto [first, last] : spans) s.merge(RowSpan(first, last));
    return s;
}

// The parameter as the drawing steps it, worked out here on its own: the step and
// each sum with a 64-bit mantissa stored as a double, the end test after the step.
std::vector<double> Parameters(double t1, double t2, int n) {
    const double dt = static_cast<double>((static_cast<long double>(t2) - t1) / n);
    std::vector<double> ts;
    double t = t1;
    do {
        ts.push_back(t);
        t = static_cast<double>(static_cast<long double>(t) + dt);
    } while (static_cast<long double>(t) <= static_cast<long double>(t2) + dt);
    return ts;
}

class VintraTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel = std::make_unique<TControl_Panel>();
        panel->Show();
    }
    // A fresh start of the program, for the next case of a table.
    void Restart() {
        panel.reset();
        panel = std::make_unique<TControl_Panel>();
        panel->Show();
        platform.Boxes.clear();
        platform.Sleeps.clear();
    }
    void Set(const char* edit, const std::string& text) { testing_support::Type(*panel, edit, text); }
    // A straight curve along y = 0 in the view -5 ... 5, where t = 1 is 50 pixels.
    void SetLine(const char* t2, const char* n) {
        Set("EditEq1", "t");
        Set("EditEq2", "0");
        Set("EditX1", "-5");
        Set("EditX2", "5");
        Set("EditY1", "-5");
        Set("EditY2", "5");
        Set("EditT1", "0");
        Set("EditT2", t2);
        Set("EditSeg", n);
        Tick(*panel, "CheckBox1", false);
    }
    // Presses "Kresli"; the drawing runs to its end inside the click.
    void Draw() {
        repaints = platform.RepaintCount;
        processings = platform.ProcessCount;
        Click(*panel, "Button1");
        repaints = platform.RepaintCount - repaints;
        processings = platform.ProcessCount - processings;
    }
    void ExpectBoxes(const std::vector<std::pair<TShownBox::Kind, std::string>>& expected) {
        std::vector<std::pair<TShownBox::Kind, std::string>> shown;
        for (const TShownBox& box : platform.Boxes) shown.emplace_back(box.BoxKind, box.Text);
        EXPECT_EQ(shown, expected);
    }
    ScriptedPlatform platform;
    std::unique_ptr<TControl_Panel> panel;
    int repaints = 0, processings = 0;
};

TEST_F(VintraTest, StartsWithItsWindowsAndFieldsAsDesigned) {
    EXPECT_EQ(panel->Caption(), "Control_Panel");
    EXPECT_EQ(panel->Geometry().TopLeft(), (graph2d::TPoint{7, 8}));
    EXPECT_EQ(panel->Geometry().Size(), (graph2d::TSize{312, 532}));
    EXPECT_TRUE(panel->Font().Bold);
    const std::pair<const char*, const char*> texts[] = {
        {"EditEq1", "3*cos(t)"}, {"EditEq2", "3*sin(t)"}, {"EditX1", "-4"},   {"EditX2", "4"},   {"EditY1", "-4"},
        {"EditY2", "4"},         {"EditT1", "0"},         {"EditT2", "2*pi"}, {"EditSeg", "100"}};
    for (auto [name, text] : texts)
        EXPECT_EQ(testing_support::ControlNamed<graph2d::TEdit>(*panel, name).Text(), text) << name;
    EXPECT_EQ(panel->Button1->Caption(), "Kresli");
    EXPECT_EQ(panel->Button3->Caption(), "Vymaž");
    EXPECT_EQ(panel->Button2->Caption(), "konec");
    EXPECT_EQ(panel->Button4->Geometry(), (graph2d::TRect{8, 424, 113, 25}));
    EXPECT_EQ(panel->EditEq1->Geometry().Width, 237);
    EXPECT_TRUE(panel->RadioButton1->Checked());
    EXPECT_TRUE(panel->CheckBox1->Checked());
    EXPECT_FALSE(panel->CheckBox2->Checked());

    ASSERT_NE(Draw2D, nullptr);
    EXPECT_TRUE(Draw2D->Visible());
    EXPECT_EQ(Draw2D->Caption(), "Parametric Curve");
    EXPECT_EQ(Draw2D->Geometry().TopLeft(), (graph2d::TPoint{327, 6}));
    EXPECT_EQ(Draw2D->PlotWidth(), 500);
    EXPECT_EQ(Draw2D->PlotHeight(), 500);
    EXPECT_TRUE(AllWhite());
    EXPECT_EQ(Draw2D->CurveColor, Blue);
    const graph2d::TBitmap24& indicator = panel->ColorIndicator->Bitmap();
    ASSERT_EQ(indicator.Width(), 81);
    ASSERT_EQ(indicator.Height(), 25);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 81; ++x) ASSERT_EQ(indicator.Get(x, y), Blue) << x << "," << y;
}

// The circle of radius 3 is 187.5 pixels round the centre; each point's pixel starts
// a segment, the last point passes the start by a step.
TEST_F(VintraTest, DefaultCircleIsDrawnPointByPointWithAWaitAfterEach) {
    Draw();
    const std::vector<double> ts = Parameters(0, 2 * 3.141592653589793, 100);
    ASSERT_EQ(ts.size(), 102u);  // t = 0 ... 101 steps: the sum of 101 steps stays below t2 + step
    EXPECT_EQ(platform.Sleeps, std::vector<int>(ts.size(), 50));
    EXPECT_EQ(repaints, static_cast<int>(ts.size()) + 1);
    EXPECT_EQ(processings, 0);  // the waits block: no input meanwhile
    EXPECT_TRUE(platform.Boxes.empty());

    const PixelSet ink = PixelsOf(Blue);
    for (auto [x, y] : ink) EXPECT_NEAR(std::hypot(x - 250.0, y - 250.0), 187.5, 1.5) << x << "," << y;
    for (std::size_t k = 0; k + 1 < ts.size(); ++k) {
        const int x = static_cast<int>(std::nearbyint(250 + 62.5 * 3 * std::cos(ts[k])));
        const int y = static_cast<int>(std::nearbyint(250 - 62.5 * 3 * std::sin(ts[k])));
        EXPECT_TRUE(ink.count({x, y})) << "point " << k << " at " << x << "," << y;
    }
    const graph2d::TWorldPoint last = Draw2D->Points1[ts.size() - 1];
    EXPECT_NEAR(last.x, 3 * std::cos(2 * 3.141592653589793 / 100), 1e-12);
    EXPECT_NEAR(last.y, 3 * std::sin(2 * 3.141592653589793 / 100), 1e-12);
    // The red axes lie under the curve: their lines cross the plot at row and column 250.
    EXPECT_EQ(Draw2D->ReadPixel(5, 250), Red);
    EXPECT_EQ(Draw2D->ReadPixel(250, 495), Red);
}

// Horizontal segments give exact pixels: a canvas line leaves out its end pixel.
TEST_F(VintraTest, DashedCurveDrawsOnlyTheOddSegments) {
    const struct {
        const char* T2;
        const char* N;
        bool Dashed;
        PixelSet Ink;
        std::size_t Points;
    } cases[] = {
        {"4", "4", false, RowSpan(250, 499), 6},
        {"4", "4", true, Dashes({{250, 299}, {350, 399}, {450, 499}}), 6},
        // Two segments, of which only the first is drawn.
        {"4", "1", true, RowSpan(250, 449), 3},
        {"4", "1", false, RowSpan(250, 499), 3},
    };
    for (const auto& c : cases) {
        Click(*panel, "Button3");
        platform.Sleeps.clear();
        SetLine(c.T2, c.N);
        Tick(*panel, "CheckBox2", c.Dashed);
        Draw();
        EXPECT_EQ(PixelsOf(Blue), c.Ink) << c.N << (c.Dashed ? " dashed" : "");
        EXPECT_EQ(platform.Sleeps.size(), c.Points) << c.N << (c.Dashed ? " dashed" : "");
    }
    EXPECT_TRUE(platform.Boxes.empty());
}

TEST_F(VintraTest, FoliumWithTheDefaultStepsJoinsItsBranchesAcrossThePole) {
    Click(*panel, "RadioButton3");
    Draw();
    EXPECT_TRUE(platform.Boxes.empty());
    EXPECT_EQ(platform.Sleeps.size(), Parameters(-20, 20, 100).size());
    // Points 47 and 48 lie either side of t = -1.
    const graph2d::TWorldPoint before = Draw2D->Points1[47], after = Draw2D->Points1[48];
    EXPECT_NEAR(before.x, 3 * -1.2 / (1 - 1.728), 1e-9);
    EXPECT_NEAR(after.y, 3 * 0.64 / (1 - 0.512), 1e-9);
    // At x = -0.6 (column 200) nothing but the long segment comes near y = -0.386
    // (row 282): the branch for t in (-1, 0] is at row 230 there.
    const double s = (before.x + 0.6) / (before.x - after.x);
    const int row = static_cast<int>(std::nearbyint(250 - 500.0 / 6 * (before.y + s * (after.y - before.y))));
    ASSERT_EQ(row, 282);
    const PixelSet ink = PixelsOf(Blue);
    EXPECT_TRUE(ink.count({200, 281}) || ink.count({200, 282}) || ink.count({200, 283}));
}

// t = -20, -19, ... reaches the pole exactly: the division message, and the curve
// stays as drawn up to t = -2, all of it right of the y axis.
TEST_F(VintraTest, FoliumInFortyStepsStopsAtThePoleKeepingWhatWasDrawn) {
    Click(*panel, "RadioButton3");
    Set("EditSeg", "40");
    Draw();
    ExpectBoxes({{TShownBox::Error, "Dělení nulou"}});
    EXPECT_EQ(platform.Sleeps.size(), 19u);  // t = -20 ... -2
    EXPECT_EQ(repaints, 19);
    EXPECT_DOUBLE_EQ(Draw2D->Points1[18].x, 6.0 / 7);
    EXPECT_DOUBLE_EQ(Draw2D->Points1[18].y, -12.0 / 7);
    const PixelSet ink = PixelsOf(Blue);
    ASSERT_FALSE(ink.empty());
    EXPECT_GT(ink.begin()->first, 250);
    // The last segment ends next to the pixel of t = -2, (321, 393), which it leaves out.
    int near = 0;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) near += ink.count({321 + dx, 393 + dy});
    EXPECT_GT(near, 0);
    EXPECT_LE(std::prev(ink.end())->first, 321);
}

// The parabola rises to y = 9.5 (row 24) and leaves through the bottom edge near
// x = 6.79 (column 347); the segments below the view are clipped.
TEST_F(VintraTest, ObliqueThrowLeavesThroughTheBottom) {
    Click(*panel, "RadioButton2");
    Draw();
    EXPECT_TRUE(platform.Boxes.empty());
    EXPECT_EQ(platform.Sleeps.size(), Parameters(0, 3, 100).size());
    EXPECT_LT(Draw2D->Points1[100].y, -3.6);
    int top = 500, bottomLeft = 500, bottomRight = -1;
    for (auto [x, y] : PixelsOf(Blue)) {
        top = std::min(top, y);
        if (y != 499) continue;
        bottomLeft = std::min(bottomLeft, x);
        bottomRight = std::max(bottomRight, x);
    }
    EXPECT_NEAR(top, 24, 1);
    EXPECT_NEAR(bottomLeft, 347, 2);
    EXPECT_NEAR(bottomRight, 347, 2);
}

TEST_F(VintraTest, ParameterRunningBackwardsComputesOnePointAndDrawsNothing) {
    Set("EditT1", "1");
    Set("EditT2", "0");
    Draw();
    EXPECT_TRUE(platform.Boxes.empty());
    EXPECT_EQ(platform.Sleeps, std::vector<int>{50});
    EXPECT_TRUE(PixelsOf(Blue).empty());
}

// A base below the threshold raised to a fractional power is 0 in this program.
TEST_F(VintraTest, ZeroToAFractionalPowerIsZero) {
    SetLine("4", "4");
    Set("EditEq1", "t^0.5");
    Draw();
    EXPECT_TRUE(platform.Boxes.empty());
    EXPECT_EQ(Draw2D->Points1[0].x, 0);
    EXPECT_EQ(Draw2D->Points1[4].x, 2);
}

// The message is shown and no point is computed; the axes drawn before stay.
TEST_F(VintraTest, AFormulaInErrorStopsBeforeAnyPoint) {
    const struct {
        const char* Edit;
        const char* Text;
        const char* Message;
    } cases[] = {{"EditEq2", ")t(", "Chybny vyraz"},
                 {"EditEq2", "1..5", "Chybne cislo"},
                 {"EditEq1", "3*", "Chybný výraz"}};  // compiles; its first point fails
    for (const auto& c : cases) {
        Restart();
        Set(c.Edit, c.Text);
        Draw();
        ExpectBoxes({{TShownBox::Error, c.Message}});
        EXPECT_TRUE(platform.Sleeps.empty()) << c.Text;
        EXPECT_TRUE(PixelsOf(Blue).empty()) << c.Text;
        EXPECT_EQ(Draw2D->ReadPixel(5, 250), Red) << c.Text;
    }
}

// Input the run cannot use ends it with its box and no pause: a bound that does not
// evaluate has its message and draws nothing, axes neither; zero segments or equal
// view bounds are the division fault, and with no span to divide either, 0 / 0.
TEST_F(VintraTest, ABoundOrSegmentCountThatCannotBeUsedEndsTheRunWithItsBox) {
    const struct {
        std::vector<std::pair<const char*, const char*>> Fields;  // edit, text typed
        TShownBox::Kind BoxKind;
        const char* Text;
    } cases[] = {
        {{{"EditX1", "ln(0)"}}, TShownBox::Error, "Nepřípustný argument logaritmu"},
        {{{"EditY2", "4+"}}, TShownBox::Error, "Chybný výraz"},
        {{{"EditT2", "1/0"}}, TShownBox::Error, "Dělení nulou"},
        {{{"EditSeg", "0"}}, TShownBox::Fault, "Floating point division by zero"},
        {{{"EditSeg", ""}}, TShownBox::Fault, "Floating point division by zero"},
        {{{"EditSeg", "ten"}}, TShownBox::Fault, "Floating point division by zero"},
        {{{"EditX2", "-4"}}, TShownBox::Fault, "Floating point division by zero"},
        {{{"EditT2", "0"}, {"EditSeg", "0"}}, TShownBox::Fault, "Invalid floating point operation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        Restart();
        for (const auto& [edit, text] : c.Fields) Set(edit, text);
        Draw();
        ExpectBoxes({{c.BoxKind, c.Text}});
        EXPECT_TRUE(platform.Sleeps.empty());
        if (c.BoxKind == TShownBox::Error) {
            EXPECT_TRUE(AllWhite());
        }
    }
}

// Runs whose points would not fit the 801 of Points1 are refused before the first point.
TEST_F(VintraTest, RunsThatWouldPassThePointListAreRefused) {
    const struct {
        const char* T1;
        const char* T2;
        const char* N;
        const char* Message;
    } cases[] = {
        {"0", "2*pi", "800", "Počet segmentů smí být nejvýše 799"},
        {"0", "2*pi", "99999999999", "Počet segmentů smí být nejvýše 799"},
        {"0", "2*pi", "-5", "S krokem (t2 - t1)/n parametr nedojde k t2"},  // a step away from t2
        {"1", "1", "100", "S krokem (t2 - t1)/n parametr nedojde k t2"},    // a zero step
        // 10^20 + 16384 is the next double: a step of about 20 does not move the parameter.
        {"10^20", "10^20+16384", "799", "S krokem (t2 - t1)/n parametr nedojde k t2"},
    };
    for (const auto& c : cases) {
        Restart();
        Set("EditT1", c.T1);
        Set("EditT2", c.T2);
        Set("EditSeg", c.N);
        Draw();
        ExpectBoxes({{TShownBox::Error, c.Message}});
        EXPECT_TRUE(platform.Sleeps.empty()) << c.N;
        EXPECT_TRUE(PixelsOf(Blue).empty()) << c.N;
    }
}

TEST_F(VintraTest, TheMostSegmentsFillThePointListAtMost) {
    Set("EditSeg", "799");
    Draw();
    EXPECT_TRUE(platform.Boxes.empty());
    const std::size_t points = Parameters(0, 2 * 3.141592653589793, 799).size();
    EXPECT_LE(points, 801u);
    EXPECT_EQ(platform.Sleeps.size(), points);
}

// Each preset writes exactly its eight fields; the count and the check boxes stay.
TEST_F(VintraTest, PresetsFillTheirFieldsAndLeaveTheRestAlone) {
    const char* fields[] = {"EditEq1", "EditEq2", "EditX1", "EditX2", "EditY1", "EditY2", "EditT1", "EditT2"};
    const struct {
        const char* Radio;
        const char* Texts[8];
    } cases[] = {
        {"RadioButton2", {"14*t*cos(80*pi/180)", "14*t*sin(80*pi/180)-5*t^2", "-0.5", "10", "-0.5", "10", "0", "3"}},
        {"RadioButton3", {"3*t/(1+t^3)", "3*t^2/(1+t^3)", "-3", "3", "-3", "3", "-20", "20"}},
        {"RadioButton4",
         {"-1/(1+0.8*cos(t))*cos(t)", "-1/(1+0.8*cos(t))*sin(t)", "-1", "6", "-3.5", "3.5", "-pi", "pi"}},
        {"RadioButton1", {"3*cos(t)", "3*sin(t)", "-4", "4", "-4", "4", "0", "6.2833"}},
    };
    Set("EditSeg", "37");
    Tick(*panel, "CheckBox1", false);
    Tick(*panel, "CheckBox2", true);
    for (const auto& c : cases) {
        for (const char* field : fields) Set(field, "x");
        Click(*panel, c.Radio);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(testing_support::ControlNamed<graph2d::TEdit>(*panel, fields[i]).Text(), c.Texts[i])
                << c.Radio << " " << fields[i];
        EXPECT_EQ(panel->EditSeg->Text(), "37");
        EXPECT_FALSE(panel->CheckBox1->Checked());
        EXPECT_TRUE(panel->CheckBox2->Checked());
    }
    EXPECT_TRUE(AllWhite());  // a preset draws nothing
    EXPECT_TRUE(platform.Sleeps.empty());
}

TEST_F(VintraTest, CurveColourComesFromTheDialogUnlessCancelled) {
    constexpr TColor Green{10, 160, 20};
    platform.AnswerColor(std::nullopt);
    Click(*panel, "Button4");
    EXPECT_EQ(Draw2D->CurveColor, Blue);
    EXPECT_EQ(panel->ColorIndicator->Bitmap().Get(40, 12), Blue);

    platform.AnswerColor(Green);
    Click(*panel, "Button4");
    EXPECT_EQ(Draw2D->CurveColor, Green);
    EXPECT_EQ(panel->ColorDialog1.Color, Green);  // the dialog opens on it next time
    for (auto [x, y] : {std::pair{0, 0}, {80, 24}, {40, 12}})
        EXPECT_EQ(panel->ColorIndicator->Bitmap().Get(x, y), Green);
    SetLine("4", "4");
    Draw();
    EXPECT_EQ(PixelsOf(Green), RowSpan(250, 499));
}

TEST_F(VintraTest, ClearWhitensThePlotAndTheAxesStayAway) {
    Draw();
    ASSERT_FALSE(PixelsOf(Blue).empty());
    const int before = platform.RepaintCount;
    Click(*panel, "Button3");
    EXPECT_TRUE(AllWhite());
    EXPECT_EQ(platform.RepaintCount, before + 1);
}

TEST_F(VintraTest, KonecHidesThePlotAndEndsTheProgram) {
    Click(*panel, "Button2");
    EXPECT_TRUE(platform.Finished);
    EXPECT_FALSE(Draw2D->Visible());
}

}  // namespace
}  // namespace vintra
