// The drawings whose pixels the browser's edition must show too (tests/pixels): each is
// held to its file here, on the desktop, and the file to pixels worked out by hand.
#include "tests/lumora/GoldenCurves.h"
#include "tests/lumora/LumoraFixture.h"
#include "tests/support/ExpectedPixels.h"

namespace lumora::testing {
namespace {

using testing_support::TExpectedPixels;
using testing_support::TShownDrawing;
using testing_support::TTextRecorder;

constexpr TColor Grid{200, 200, 200};

class LumoraSharedPixels : public LumoraTest {
protected:
    // A fresh program, the button pressed with the fields as they start.
    TShownDrawing Pressed(TTextRecorder& recorder, const char* button) {
        Restart();
        if (button) Click(*panel, button);
        EXPECT_TRUE(platform.Boxes.empty());
        return recorder.Shown(Draw2D->Image1->Bitmap);
    }
};

TEST_F(LumoraSharedPixels, StartUp) {
    EXPECT_TRUE(testing_support::MatchesSharedPixels("lumora-startup.pixels", "lumora as it starts: a white plot",
                                                     [&](TTextRecorder& r) { return Pressed(r, nullptr); }));
}

TEST_F(LumoraSharedPixels, TheFunctionGraphOfTheDefaults) {
    EXPECT_TRUE(testing_support::MatchesSharedPixels(
        "lumora-function.pixels",
        "lumora: \"f(x) =\" pressed on the defaults: 2^x for x = -8 ... 8 on the view -9 ... 9, axes with grid",
        [&](TTextRecorder& r) { return Pressed(r, "ButtonF"); }));
}

TEST_F(LumoraSharedPixels, TheImplicitCurveOfTheDefaults) {
    EXPECT_TRUE(testing_support::MatchesSharedPixels(
        "lumora-implicit.pixels", "lumora: \"0 = \" pressed on the defaults: y - tan(x) on the view -9 ... 9",
        [&](TTextRecorder& r) { return Pressed(r, "Button0"); }));
}

// The view -9 ... 9 on 656 x 652 pixels: column (x + 9) * 656 / 18, row 326 - y * 652 / 18.
TEST(LumoraSharedPixelsFiles, HoldPixelsWorkedOutByHand) {
    const TExpectedPixels startUp = testing_support::ReadSharedPixels("lumora-startup.pixels");
    EXPECT_TRUE(testing_support::HasSamples(startUp, {{0, 0, White}, {655, 651, White}, {328, 326, White}}));

    // The samples of CurvesTest's default graph, the axes at row 326 and column 328, and
    // the grid line of x = 1 at column 364.4 where no other line crosses (y = -7.56).
    const TExpectedPixels function = testing_support::ReadSharedPixels("lumora-function.pixels");
    EXPECT_TRUE(testing_support::HasSamples(function, {{36, 326, Blue},
                                                       {328, RowOf1, Blue},
                                                       {438, 33, Blue},
                                                       {600, 326, AxisRed},
                                                       {328, 100, AxisRed},
                                                       {364, 600, Grid},
                                                       {370, 600, White}}));
    // Every blue pixel is one of the golden curve's, and every one of those is there.
    EXPECT_EQ(testing_support::PixelsOf(function, Blue), GoldenPixels(golden::DefaultFunction));

    // y - tan(x) changes sign between the grid points of two rows: at column 346,
    // x = 0.4939, tan x = 0.5388 lies between row 306 (y = 0.5245) and row 305 (0.5521);
    // at column 378, x = 1.3720, tan x = 4.965 between rows 146 (4.9417) and 145 (4.9693).
    // Far from the curve, at (346, 200), F = 3.45 - 0.54. The poles' columns stay empty.
    const TExpectedPixels implicit = testing_support::ReadSharedPixels("lumora-implicit.pixels");
    EXPECT_TRUE(testing_support::HasSamples(
        implicit, {{346, 306, Blue}, {378, 146, Blue}, {346, 200, White}, {600, 326, AxisRed}, {328, 100, AxisRed}}));
    for (const auto& [column, row] : testing_support::PixelsOf(implicit, Blue))
        for (int pole : {41, 156, 270, 385, 499, 614}) ASSERT_NE(column, pole) << row;
}

}  // namespace
}  // namespace lumora::testing
