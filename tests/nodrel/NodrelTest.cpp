// nodrel driven as a user does: presses on the plot, then the buttons of the control
// window. The expected pixels of the curves were worked out apart from the program, in
// exact rational arithmetic rounded as the window and the polynomial round.
#include "nodrel/ControlPanel.h"
#include "tests/nodrel/Ink.h"
#include "tests/support/Printers.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace nodrel {
namespace {

using graph2d::TColor;
using graph2d::White;
using testing_support::Click;
using testing_support::ScriptedPlatform;
using testing_support::TShownBox;
using namespace nodrel::testing;

class NodrelTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel = std::make_unique<TControl_Panel>();
        panel->Show();
    }
    void Press(std::initializer_list<std::pair<int, int>> pixels) {
        for (const auto& [x, y] : pixels) testing_support::PressMouse(*Draw2D->Image1, x, y);
    }
    void Draw() { Click(*panel, "Button2"); }
    TPixelSet Curve(TColor c = Blue) const { return InkOf(*Draw2D, c); }
    static void ExpectAll(const TPixelSet& ink, const std::vector<std::pair<int, int>>& pixels) {
        for (const auto& p : pixels) EXPECT_TRUE(ink.count(p)) << p.first << "," << p.second;
    }
    ScriptedPlatform platform;
    std::unique_ptr<TControl_Panel> panel;
};

TEST_F(NodrelTest, StartsWithItsTwoWindowsAsDesigned) {
    EXPECT_EQ(panel->Caption(), "Control Panel");
    EXPECT_EQ(panel->Geometry().TopLeft(), (graph2d::TPoint{85, 91}));
    EXPECT_EQ(panel->Geometry().Size(), (graph2d::TSize{218, 171}));
    EXPECT_EQ(panel->Button2->Caption(), "Draw");
    EXPECT_EQ(panel->Button2->Geometry(), (graph2d::TRect{7, 7, 59, 26}));
    EXPECT_EQ(panel->Button1->Caption(), "Clear");
    EXPECT_EQ(panel->Button3->Caption(), "Exit");
    EXPECT_EQ(panel->Button4->Caption(), "Curve Color");
    EXPECT_EQ(panel->StaticText1->Text(), "Set Points by Mouse");
    EXPECT_EQ(panel->StaticText1->Geometry().TopLeft(), (graph2d::TPoint{26, 46}));
    EXPECT_EQ(panel->ColorIndicator->Geometry(), (graph2d::TRect{96, 80, 81, 25}));
    EXPECT_EQ(panel->ColorIndicator->Color(), Blue);
    EXPECT_EQ(panel->ColorIndicator->Bitmap().Get(80, 24), Blue);

    ASSERT_NE(Draw2D, nullptr);
    EXPECT_TRUE(Draw2D->Visible());
    EXPECT_EQ(Draw2D->Caption(), "Interpolation");
    EXPECT_EQ(Draw2D->Geometry().TopLeft(), (graph2d::TPoint{311, 91}));
    EXPECT_EQ(Draw2D->Image1->Geometry().Size(), (graph2d::TSize{500, 500}));
    EXPECT_EQ(Draw2D->CurveColor, Blue);
    EXPECT_EQ(Draw2D->PointCount, 0);
    EXPECT_EQ(Draw2D->ViewX1.Double(), -5.0);
    EXPECT_EQ(Draw2D->ViewY2.Double(), 6.0);
    // The axes in red through the middle; the y axis leaves out its end pixel at row 0.
    TPixelSet axes = RowRun(250, 0, 499);
    for (int y = 1; y < 500; ++y) axes.insert({250, y});
    const TPixelSet red = InkOf(*Draw2D, AxisRed);
    EXPECT_TRUE(std::includes(red.begin(), red.end(), axes.begin(), axes.end()));
    EXPECT_EQ(Draw2D->Image1->Bitmap.Get(250, 0), White);
}

TEST_F(NodrelTest, DrawWithoutPointsAsksForThem) {
    Draw();
    ASSERT_EQ(platform.Boxes.size(), 1u);
    EXPECT_EQ(platform.Boxes[0].BoxKind, TShownBox::Error);
    EXPECT_EQ(platform.Boxes[0].Text, "Set Points by Mouse!");
    EXPECT_TRUE(Curve().empty());
}

// The row of the point is 199, where the marker stands too; the last sample lies at
// x = 4.95, column 497.
TEST_F(NodrelTest, OnePointGivesAHorizontalLineAcrossTheView) {
    Press({{100, 200}});
    Draw();
    EXPECT_EQ(Curve(), RowRun(199, 0, 497));
    EXPECT_EQ(Draw2D->PointCount, 0);
    EXPECT_TRUE(platform.Boxes.empty());
}

TEST_F(NodrelTest, TwoPointsGiveTheLineThroughThemAcrossTheView) {
    Press({{150, 300}, {350, 200}});
    Draw();
    const TPixelSet ink = Curve();
    // Every eleventh sample, and the last.
    ExpectAll(ink, {{0, 375},   {27, 361},  {55, 347},  {82, 333},  {110, 320}, {137, 306}, {165, 292},
                    {192, 278}, {220, 264}, {247, 251}, {275, 237}, {302, 223}, {330, 209}, {357, 196},
                    {385, 182}, {412, 168}, {440, 154}, {467, 141}, {495, 127}, {497, 126}});
    EXPECT_EQ(ink.begin()->first, 0);
    EXPECT_EQ(ink.rbegin()->first, 497);
}

// The parabola through (-1.2, 1.44), (0, 0) and (1.8, 3.24) is y = x^2. The sample at
// x = -2.45 (y = 6.0025, row -0.1 cut to 0) lands in row 0 and so is drawn; the ones
// at -2.5 and 2.5 lie above the plot, and their segments are left out whole.
TEST_F(NodrelTest, ThreePointsOnAParabolaDrawItWhereItStaysInside) {
    Press({{190, 190}, {250, 250}, {340, 115}});
    Draw();
    const TPixelSet ink = Curve();
    ExpectAll(
        ink,
        {{127, 0},   {130, 10},  {132, 19},  {135, 29},  {137, 39},  {140, 48},  {142, 57},  {145, 66},  {147, 74},
         {150, 83},  {152, 91},  {155, 99},  {157, 107}, {160, 115}, {162, 122}, {165, 129}, {167, 136}, {170, 143},
         {172, 149}, {175, 156}, {177, 162}, {180, 168}, {182, 174}, {185, 179}, {187, 184}, {190, 190}, {192, 194},
         {195, 199}, {197, 204}, {200, 208}, {202, 212}, {205, 216}, {207, 219}, {210, 223}, {212, 226}, {215, 229},
         {217, 232}, {220, 235}, {222, 237}, {225, 239}, {227, 241}, {230, 243}, {232, 244}, {235, 246}, {237, 247},
         {240, 248}, {242, 249}, {245, 249}, {247, 249}, {250, 250}, {252, 249}, {255, 249}, {257, 249}, {260, 248},
         {262, 247}, {265, 246}, {267, 244}, {270, 243}, {272, 241}, {275, 239}, {277, 237}, {280, 234}, {282, 232},
         {285, 229}, {287, 226}, {290, 223}, {292, 219}, {295, 216}, {297, 212}, {300, 208}, {302, 204}, {305, 199},
         {307, 194}, {310, 189}, {312, 184}, {315, 179}, {317, 174}, {320, 168}, {322, 162}, {325, 156}, {327, 149},
         {330, 143}, {332, 136}, {335, 129}, {337, 122}, {340, 114}, {342, 107}, {345, 99},  {347, 91},  {350, 83},
         {352, 74},  {355, 66},  {357, 57},  {360, 48},  {362, 39},  {365, 29},  {367, 19},  {370, 9},   {372, 0}});
    EXPECT_EQ(ink.begin()->first, 127);
    EXPECT_EQ(ink.rbegin()->first, 372);
}

// Eight points crowded at the left edge send the polynomial far beyond the 32-bit pixel
// range across the view: those samples count as outside, and what stays inside is drawn.
TEST_F(NodrelTest, AWildPolynomialDrawsWhatLiesInsideWithoutAFault) {
    Press({{20, 100}, {24, 400}, {28, 100}, {32, 400}, {36, 100}, {40, 400}, {44, 100}, {48, 400}});
    Draw();
    EXPECT_TRUE(platform.Boxes.empty());
    const TPixelSet ink = Curve();
    ExpectAll(ink, {{25, 115}, {27, 42}, {30, 343}, {32, 376}, {35, 159}, {37, 118}, {40, 399}, {42, 468}});
    EXPECT_EQ(ink.begin()->first, 25);
    EXPECT_EQ(ink.rbegin()->first, 42);
    EXPECT_EQ(Draw2D->PointCount, 0);
}

TEST_F(NodrelTest, DrawTwiceAsksForPointsTheSecondTime) {
    Press({{100, 200}});
    Draw();
    const TPixelSet first = Curve();
    Draw();
    ASSERT_EQ(platform.Boxes.size(), 1u);
    EXPECT_EQ(platform.Boxes[0].Text, "Set Points by Mouse!");
    EXPECT_EQ(Curve(), first);
}

// The point's row 100 gives the curve's row 99 (its y in Real6 maps back a little
// above), which crosses the marker's vertical stroke in one pixel.
TEST_F(NodrelTest, TheColourChosenBeforeDrawIsTheCurvesNotTheMarkers) {
    constexpr TColor Chosen{10, 120, 30};
    Press({{100, 100}});
    platform.AnswerColor(std::nullopt);  // cancelled: nothing changes
    Click(*panel, "Button4");
    EXPECT_EQ(Draw2D->CurveColor, Blue);
    platform.AnswerColor(Chosen);
    Click(*panel, "Button4");
    EXPECT_EQ(panel->ColorIndicator->Color(), Chosen);
    EXPECT_EQ(panel->ColorIndicator->Bitmap().Get(0, 0), Chosen);
    Draw();
    EXPECT_TRUE(Curve(Blue).empty());
    EXPECT_EQ(Curve(Chosen), RowRun(99, 0, 497));
    TPixelSet marker = Cross(100, 100);
    marker.erase({100, 99});
    EXPECT_EQ(Curve(Green), marker);
}

// Two presses in one column divide by zero: the fault box, nothing of the curve, and
// the points kept, so Draw fails again until Clear.
TEST_F(NodrelTest, TwoPointsInOneColumnFaultUntilClear) {
    Press({{200, 100}, {200, 300}});
    Draw();
    Draw();
    ASSERT_EQ(platform.Boxes.size(), 2u);
    for (const TShownBox& box : platform.Boxes) {
        EXPECT_EQ(box.BoxKind, TShownBox::Fault);
        EXPECT_EQ(box.Text, "Floating point division by zero");
    }
    EXPECT_TRUE(Curve().empty());
    EXPECT_EQ(Draw2D->PointCount, 2);
    Click(*panel, "Button1");
    EXPECT_EQ(Draw2D->PointCount, 0);
    Draw();
    EXPECT_EQ(platform.Boxes.back().Text, "Set Points by Mouse!");
}

TEST_F(NodrelTest, ClearWipesMarkersAndCurvesAndRedrawsTheAxes) {
    const TPixelSet axesAtStart = InkOf(*Draw2D, AxisRed);
    Press({{100, 200}, {300, 300}});
    Draw();
    Press({{400, 400}});
    Click(*panel, "Button1");
    EXPECT_TRUE(Curve().empty());
    EXPECT_TRUE(Curve(Green).empty());
    EXPECT_EQ(InkOf(*Draw2D, AxisRed), axesAtStart);
    EXPECT_EQ(Draw2D->PointCount, 0);
}

TEST_F(NodrelTest, ExitHidesThePlotAndEndsAtOnce) {
    Click(*panel, "Button3");
    EXPECT_TRUE(platform.Finished);
    EXPECT_FALSE(Draw2D->Visible());
}

// The plot window is the main window: closing the control window only hides it.
TEST_F(NodrelTest, ClosingThePlotWindowEndsTheProgram) {
    panel->Closed();
    EXPECT_FALSE(panel->Visible());
    EXPECT_FALSE(platform.QuitRequested);
    Draw2D->Closed();
    EXPECT_TRUE(platform.QuitRequested);
}

}  // namespace
}  // namespace nodrel
