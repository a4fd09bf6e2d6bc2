// The readout's digits and its place, as plain functions: decimals from the scale
// worked out by hand, places from rectangles drawn on paper.
#include "graph2d/plot/CoordinateReadout.h"
#include "graph2d/plot/CoordinateText.h"
#include "graph2d/plot/PlotPictures.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <vector>

namespace graph2d {
namespace {

// Neighbouring pixels lie 1/scale apart; d decimals tell them apart once 10^-d <= 1/scale.
TEST(CoordinateText, DecimalsAreTheFewestThatTellNeighbouringPixelsApart) {
    // At scale 10.5 pixels lie about 0.095 apart, so a step of 0.1 is too coarse and two decimals
    // are needed. The sign of a scale does not count, and a huge scale stops at
    // MaxReadoutDecimals.
    const struct {
        double Scale;
        int Decimals;
    } cases[] = {
        {0.001, 0},
        {1, 0},
        {1.0000001, 1},
        {10, 1},
        {10.5, 2},
        {-50, 2},
        {100, 2},
        {100.00000000000001, 3},
        {4096, 4},
        {1e16, 16},
        {1e300, MaxReadoutDecimals},
    };
    for (const auto& c : cases) EXPECT_EQ(MeaningfulDecimals(c.Scale), c.Decimals) << c.Scale;
}

TEST(CoordinateText, EachAxisReadsToItsOwnScaleAndZeroHasNoSign) {
    // Scales 64 and 32 both give two decimals: 0.01 is below 1/64 and 1/32, while 0.1 is not.
    EXPECT_EQ(CoordinateText({0.25, -5.25}, 64, 32), "x = 0.25  y = -5.25");
    EXPECT_EQ(CoordinateText({147456, -0.064453125}, 1.0 / 1024, 4096), "x = 147456  y = -0.0645");
    // Both values round to zero, x at two decimals and y at none, and the minus sign goes with
    // them.
    EXPECT_EQ(CoordinateText({-0.001, -0.4}, 100, 1), "x = 0.00  y = 0");
    EXPECT_EQ(CoordinateText({-2.5e15, 3}, 1, 1), "x = -2.5000000000000000e+15  y = 3");
}

// A plot window at (100, 100) with a 300 × 200 frame; the readout is 120 × 20.
TEST(CoordinateReadoutPlace, BelowFirstThenAboveRightLeftAvoidingWindowsAndTheScreenEdge) {
    const TRect plot{100, 100, 300, 200};
    const TSize size{120, 20};
    const TRect screen{0, 0, 1600, 1000};
    // Each place touches the plot without overlapping it: below starts at row 100 + 200, above at
    // 100 - 20, right at column 100 + 300, left at 100 - 120.
    const TRect below{100, 300, 120, 20}, above{100, 80, 120, 20}, right{400, 100, 120, 20}, left{-20, 100, 120, 20};
    // One shared row or column is enough to rule a place out, such as row 319, the last of below.
    // Left is taken even off the screen when the other three cover a window; when all four do, the
    // answer falls back to below.
    const struct {
        const char* Name;
        std::vector<TRect> Others;
        TRect Screen;
        TRect Expected;
    } cases[] = {
        {"alone", {plot}, screen, below},
        {"a control window just below", {plot, TRect{0, 300, 150, 50}}, screen, above},
        {"below and above taken", {plot, TRect{50, 310, 100, 5}, TRect{90, 0, 20, 81}}, screen, right},
        {"all but left taken, left off the screen",
         {plot, TRect{0, 319, 500, 1}, TRect{0, 99, 500, 1}, TRect{519, 0, 1, 500}},
         screen,
         left},
        {"below off a short screen", {plot}, TRect{0, 0, 1600, 310}, above},
        {"everything taken", {TRect{-500, -500, 2000, 2000}}, screen, below},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadoutPlace(plot, size, c.Others, c.Screen), c.Expected) << c.Name;
}

TEST(PlotPictures, PngIsAddedOnlyToANameWithoutExtension) {
    EXPECT_EQ(WithPngExtension("/tmp/plot"), "/tmp/plot.png");
    EXPECT_EQ(WithPngExtension("/tmp/plot.png"), "/tmp/plot.png");
    EXPECT_EQ(WithPngExtension("/tmp/plot.PNG"), "/tmp/plot.PNG");
    EXPECT_EQ(WithPngExtension("/tmp/plot.bmp"), "/tmp/plot.bmp");
    // A dot in a folder's name does not count as an extension.
    EXPECT_EQ(WithPngExtension("/tmp/lesson.d/plot"), "/tmp/lesson.d/plot.png");
}

}  // namespace
}  // namespace graph2d
