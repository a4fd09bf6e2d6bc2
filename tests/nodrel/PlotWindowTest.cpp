// nodrel's plot window on its own, with the view of the program: the mapping that
// truncates and maps back, the crosses set by mouse presses, the polyline that leaves
// out whole every segment with an end outside, and the axes' look.
#include "nodrel/Graph2D_Inter.h"
#include "tests/nodrel/Ink.h"
#include "tests/support/Printers.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace nodrel {
namespace {

using graph2d::TColor;
using graph2d::TMouseButton;
using graph2d::TPixelPoint;
using graph2d::TWorldPoint;
using graph2d::White;
using namespace nodrel::testing;

class NodrelPlotWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<TDraw2D>();
        window->SetPlotSize(500, 500);
        window->FillPlot(White);
        window->SetView(-5, 5, -6, 6);
        window->PointCount = 0;
    }
    void Press(int x, int y, TMouseButton button = TMouseButton::Left) {
        testing_support::PressMouse(*window->Image1, x, y, button);
    }
    testing_support::ScriptedPlatform platform;
    std::unique_ptr<TDraw2D> window;
};

// 500/12 in Real6 is 41.66666666668607, a little above 500/12, so the row of y = 0
// is 250.00000000011642 and the pixel row 250 maps back to about 2.8e-12.
TEST_F(NodrelPlotWindowTest, TheFixedViewMapsWithScalesInReal6AndTruncation) {
    EXPECT_EQ(window->Mapping.ScaleX, 50.0);
    EXPECT_EQ(window->Mapping.OffsetX, 250.0);
    EXPECT_EQ(window->Mapping.ScaleY, 0x1.4d55555556p5);
    EXPECT_EQ(window->Mapping.OffsetY, 0x1.f400000001p7);
    EXPECT_EQ(window->WorldX(250), 0.0);
    EXPECT_EQ(window->WorldX(0), -5.0);
    EXPECT_EQ(window->WorldY(250), 0x1.89374bc6a7265p-39);
    EXPECT_EQ(window->ScreenY(-6), 500);  // just outside
    EXPECT_EQ(window->ScreenY(6), 0);
    EXPECT_EQ(window->ScreenX(5), 500);
    EXPECT_EQ(window->ScreenX(-5.01), 0);  // -0.4999... cut toward zero: inside
    EXPECT_EQ(window->ScreenX(-5.03), -1);
    EXPECT_EQ(window->ScreenX(4.999), 499);
}

struct TClick {
    int X, Y;
    TMouseButton Button;
    double WorldX, WorldY;              // the point stored
    std::optional<TPixelPoint> Centre;  // of the cross, if one is drawn
};

// The stored point maps back to the pixel by truncation, which may land one column or
// row short of the click; the cross stands there. A centre within 10 pixels of an edge
// gets no cross.
const TClick Clicks[] = {
    {100, 100, TMouseButton::Left, -3, 0x1.cccccccccd6a1p+1, TPixelPoint{100, 100}},
    {100, 200, TMouseButton::Right, -3, 0x1.3333333335a86p+0, TPixelPoint{100, 199}},
    {400, 300, TMouseButton::Middle, 3, -0x1.333333332f838p+0, TPixelPoint{400, 300}},
    {490, 250, TMouseButton::Left, 4.8, 0x1.89374bc6a7265p-39, TPixelPoint{489, 250}},
    {9, 250, TMouseButton::Left, -4.82, 0x1.89374bc6a7265p-39, std::nullopt},
    {495, 250, TMouseButton::Left, 4.9, 0x1.89374bc6a7265p-39, std::nullopt},
    {250, 5, TMouseButton::Left, 0, 0x1.7851eb851ebc4p+2, std::nullopt},
    {250, 490, TMouseButton::Left, 0, -0x1.70a3d70a3bef5p+2, std::nullopt},
};

TEST_F(NodrelPlotWindowTest, PressesOfAnyButtonStorePointsAndMarkThemWithGreenCrosses) {
    EXPECT_EQ(window->Image1->Cursor(), graph2d::TCursor::Cross);
    TPixelSet crosses;
    int i = 0;
    for (const TClick& c : Clicks) {
        Press(c.X, c.Y, c.Button);
        ASSERT_EQ(window->PointCount, i + 1);
        EXPECT_EQ(window->Points1[i].x, c.WorldX) << c.X << "," << c.Y;
        EXPECT_EQ(window->Points1[i].y, c.WorldY) << c.X << "," << c.Y;
        if (c.Centre) crosses.merge(Cross(c.Centre->x, c.Centre->y));
        EXPECT_EQ(InkOf(*window, Green), crosses) << c.X << "," << c.Y;
        ++i;
    }
    EXPECT_TRUE(platform.Boxes.empty());
}

// The window system reports the second press of a double click as a press, a double
// click or both; the backend makes it one press, so the plot sees two at one pixel.
TEST_F(NodrelPlotWindowTest, ADoubleClickSetsTwoPoints) {
    Press(100, 100);
    Press(100, 100);
    EXPECT_EQ(window->PointCount, 2);
}

// One polynomial takes at most 21 points: the 22nd press is refused with a message
// and leaves neither a point nor a cross.
TEST_F(NodrelPlotWindowTest, TheTwentySecondPointIsRefused) {
    for (int i = 0; i < 21; ++i) Press(20 + 20 * i, 100);
    const TPixelSet before = InkOf(*window, Green);
    Press(250, 400);
    EXPECT_EQ(window->PointCount, 21);
    EXPECT_EQ(window->Points1[21].x, 0.0);
    EXPECT_EQ(window->Points1[21].y, 0.0);
    EXPECT_EQ(InkOf(*window, Green), before);
    ASSERT_EQ(platform.Boxes.size(), 1u);
    EXPECT_EQ(platform.Boxes[0].BoxKind, testing_support::TShownBox::Error);
    EXPECT_EQ(platform.Boxes[0].Text, "No more than 21 points in one set: press Draw or Clear.");
}

// Pixels (50, 250) (150, 250) (150, -41) (350, 250) (450, 250), then one beyond the
// 32-bit range and one back inside: only the two segments with both ends inside.
TEST_F(NodrelPlotWindowTest, APolylineLeavesOutWholeEverySegmentWithAnEndOutside) {
    graph2d::TPointList list{};
    const TWorldPoint points[] = {{-4, 0}, {-2, 0}, {-2, 7}, {2, 0}, {4, 0}, {4.5, 1e30}, {4.9, 0}};
    for (std::size_t k = 0; k < std::size(points); ++k) list[k] = points[k];
    window->DrawPolyline(list, std::size(points), Blue);
    TPixelSet expected = RowRun(250, 50, 150);
    expected.merge(RowRun(250, 350, 450));
    EXPECT_EQ(InkOf(*window, Blue), expected);
    EXPECT_TRUE(platform.Boxes.empty());
}

// With a brush of its own the texts show as boxes: "*10" 40 left of and 5 below the
// x axis's end (500, 250), its exponent 20 left and 1 below, on the brush the caller
// left; the y axis's note 5 right of and 10 below its top (250, 0), the exponent 25
// right and 3 below. No arrowheads by the ends.
TEST_F(NodrelPlotWindowTest, AxesWithoutArrowheadsAndWithTheirNotesPlaced) {
    constexpr TColor Brush{1, 2, 3};
    window->Canvas().BrushColor = Brush;
    window->DrawXAxis(-5, 5, 0, AxisRed);
    window->DrawYAxis(-6, 6, 0, AxisRed);
    const graph2d::TBitmap24& b = window->Image1->Bitmap;
    for (const auto& [x, y] : {std::pair{460, 255}, {480, 251}, {255, 10}, {275, 3}}) {
        EXPECT_EQ(b.Get(x, y), Brush) << x << "," << y;  // the box's top-left corner
        EXPECT_NE(b.Get(x - 1, y), Brush) << x << "," << y;
        EXPECT_NE(b.Get(x, y - 1), Brush) << x << "," << y;
    }
    // Where the barbs would run: above the x axis near its end, left of the y axis's top.
    for (int x = 484; x < 500; ++x)
        for (int y = 245; y < 250; ++y) EXPECT_EQ(b.Get(x, y), White) << x << "," << y;
    for (int x = 245; x < 250; ++x)
        for (int y = 0; y < 22; ++y) EXPECT_EQ(b.Get(x, y), White) << x << "," << y;
}

}  // namespace
}  // namespace nodrel
