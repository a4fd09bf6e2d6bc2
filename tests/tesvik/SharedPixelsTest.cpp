// The drawings whose pixels the browser's edition must show too (tests/pixels): each is
// held to its file here, on the desktop, and the file to pixels worked out by hand.
#include "tests/support/Controls.h"
#include "tests/support/ExpectedPixels.h"
#include "tests/support/ScriptedPlatform.h"
#include "tesvik/ControlPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tesvik {
namespace {

using testing_support::ScriptedPlatform;
using testing_support::TShownDrawing;
using testing_support::TTextRecorder;
using testing_support::Type;

using TesvikSharedPixels = testing_support::TFreshProgram<TControl_Panel>;

TEST_F(TesvikSharedPixels, StartUp) {
    EXPECT_TRUE(testing_support::MatchesSharedPixels("tesvik-startup.pixels", "tesvik as it starts: a white plot",
                                                     [&](TTextRecorder& recorder) {
                                                         Start();
                                                         return recorder.Shown(Draw2D->Image1->Bitmap);
                                                     }));
}

// The animation's last frame stays: with 20 segments the point has gone 20 steps of
// pi/5 from -2 pi, unless the summed steps overshoot 2 pi, in which case it stops one short.
TEST_F(TesvikSharedPixels, TheLastFrameOfSinWithTwentySegments) {
    EXPECT_TRUE(testing_support::MatchesSharedPixels(
        "tesvik-sin20.pixels",
        "tesvik: sin(x) on -2*pi ... 2*pi by -1.5 ... 1.5 with 20 segments, axes shown;\n"
        "\"Kresli\" pressed, the picture after the animation has ended",
        [&](TTextRecorder& recorder) {
            Start();
            Type(*panel, "EditSeg", "20");
            TShownDrawing last;
            bool drawing = true;
            // Each frame's picture as the program lets messages through; the look queued
            // after the last frame is taken here, while what it refers to still lives.
            std::function<void()> look = [&] {
                if (!drawing) return;
                last = recorder.Shown(Draw2D->Image1->Bitmap);
                platform.Then(look);
            };
            platform.Then(look);
            testing_support::Click(*panel, "Button1");
            drawing = false;
            platform.RunPending();
            EXPECT_TRUE(platform.Boxes.empty());
            return last;
        }));
}

// The view -2 pi ... 2 pi by -1.5 ... 1.5 on 498 pixels: column (x + 2 pi) * 498 / (4 pi),
// row (1.5 - y) * 166. The samples of sin at -4 pi/5 and 6 pi/5 (steps 6 and 16) lie at
// columns 149.4 and 398.4, row 346.6; the difference quotient, near cos, is 1 at 0,
// row 83, over the y axis, and -0.809 at step 6, row 383.3; the x axis runs along row 249.
TEST(TesvikSharedPixelsFiles, HoldPixelsWorkedOutByHand) {
    constexpr graph2d::TColor White{255, 255, 255}, Function{0, 0, 200}, Derivative{0, 200, 0}, Axis{255, 0, 0};
    EXPECT_TRUE(testing_support::HasSamples(testing_support::ReadSharedPixels("tesvik-startup.pixels"),
                                            {{0, 0, White}, {497, 497, White}}));
    EXPECT_TRUE(testing_support::HasSamples(
        testing_support::ReadSharedPixels("tesvik-sin20.pixels"),
        {{149, 347, Function}, {398, 347, Function}, {249, 83, Derivative}, {149, 383, Derivative}, {100, 249, Axis}}));
}

}  // namespace
}  // namespace tesvik
