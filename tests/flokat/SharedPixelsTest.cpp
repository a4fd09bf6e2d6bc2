// The drawings whose pixels the browser's edition must show too (tests/pixels): each is
// held to its file here, on the desktop, and the file to pixels worked out by hand.
#include "flokat/ControlPanel.h"
#include "tests/support/Controls.h"
#include "tests/support/ExpectedPixels.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <memory>

namespace flokat {
namespace {

using testing_support::ScriptedPlatform;
using testing_support::TShownDrawing;
using testing_support::TTextRecorder;

using FlokatSharedPixels = testing_support::TFreshProgram<TControlPanel>;

TEST_F(FlokatSharedPixels, StartUp) {
    EXPECT_TRUE(testing_support::MatchesSharedPixels("flokat-startup.pixels", "flokat as it starts: a white plot",
                                                     [&](TTextRecorder& recorder) {
                                                         Start();
                                                         return recorder.Shown(Draw2D->Image1->Bitmap);
                                                     }));
}

// Step 4 is shown while the construction waits for the fifth "Continue"; the run is
// then taken to its end.
TEST_F(FlokatSharedPixels, TheFourthStep) {
    EXPECT_TRUE(testing_support::MatchesSharedPixels(
        "flokat-step4.pixels", "flokat: \"Draw\" and four times \"Continue\": the Koch curve's step 4",
        [&](TTextRecorder& recorder) {
            Start();
            TShownDrawing step4;
            for (int step = 0; step <= 6; ++step)
                platform.Then([&, step] {
                    if (step == 4) step4 = recorder.Shown(Draw2D->Image1->Bitmap);
                    testing_support::Click(*panel, "Button3");
                });
            testing_support::Click(*panel, "Button1");
            EXPECT_TRUE(platform.Boxes.empty());
            return step4;
        }));
}

// The view -9 ... 9 by -9 ... 0 on 1000 x 500 pixels: 55.56 pixels a unit. The base's
// ends (8, -8) and (-8, -8) at (944.4, 444.4) and (55.6, 444.4) stay vertices at every
// step, and so does the first bump's apex at (500, 188).
TEST(FlokatSharedPixelsFiles, HoldPixelsWorkedOutByHand) {
    constexpr graph2d::TColor White{255, 255, 255}, StepRed{200, 0, 0};
    EXPECT_TRUE(testing_support::HasSamples(testing_support::ReadSharedPixels("flokat-startup.pixels"),
                                            {{0, 0, White}, {999, 499, White}}));
    EXPECT_TRUE(testing_support::HasSamples(
        testing_support::ReadSharedPixels("flokat-step4.pixels"),
        {{944, 444, StepRed}, {56, 444, StepRed}, {500, 188, StepRed}, {500, 300, White}, {500, 100, White}}));
}

}  // namespace
}  // namespace flokat
