// The drawings whose pixels the browser's edition must show too (tests/pixels): each is
// held to its file here, on the desktop, and the file to pixels worked out by hand.
#include "tests/support/Controls.h"
#include "tests/support/ExpectedPixels.h"
#include "tests/support/ScriptedPlatform.h"
#include "vintra/ControlPanel.h"

#include <gtest/gtest.h>

#include <memory>

namespace vintra {
namespace {

using testing_support::ScriptedPlatform;
using testing_support::TShownDrawing;
using testing_support::TTextRecorder;

using VintraSharedPixels = testing_support::TFreshProgram<TControl_Panel>;

TEST_F(VintraSharedPixels, StartUp) {
    EXPECT_TRUE(testing_support::MatchesSharedPixels("vintra-startup.pixels", "vintra as it starts: a white plot",
                                                     [&](TTextRecorder& recorder) {
                                                         Start();
                                                         return recorder.Shown(Draw2D->Image1->Bitmap);
                                                     }));
}

TEST_F(VintraSharedPixels, TheObliqueThrowInThirtySegments) {
    EXPECT_TRUE(testing_support::MatchesSharedPixels(
        "vintra-throw30.pixels",
        "vintra: the preset \"šikmý vrh\" (x = 14*t*cos(80*pi/180), y = 14*t*sin(80*pi/180)-5*t^2,\n"
        "t = 0 ... 3, view -0.5 ... 10 both ways) with 30 segments, axes shown; \"Kresli\" pressed",
        [&](TTextRecorder& recorder) {
            Start();
            testing_support::Click(*panel, "RadioButton2");
            testing_support::Type(*panel, "EditSeg", "30");
            testing_support::Click(*panel, "Button1");
            EXPECT_TRUE(platform.Boxes.empty());
            return recorder.Shown(Draw2D->Image1->Bitmap);
        }));
}

// The view -0.5 ... 10 both ways on 500 pixels: 47.62 pixels a unit. The points at
// t = 0, 1 and 2 start segments: (0, 0) at (23.8, 476.2); (2.4311, 8.7873) at
// (139.6, 57.7); (4.8622, 7.5746) at (255.3, 115.5).
TEST(VintraSharedPixelsFiles, HoldPixelsWorkedOutByHand) {
    constexpr graph2d::TColor White{255, 255, 255}, Blue{0, 0, 200}, Axis{255, 0, 0};
    EXPECT_TRUE(testing_support::HasSamples(testing_support::ReadSharedPixels("vintra-startup.pixels"),
                                            {{0, 0, White}, {499, 499, White}}));
    EXPECT_TRUE(testing_support::HasSamples(
        testing_support::ReadSharedPixels("vintra-throw30.pixels"),
        {{24, 476, Blue}, {140, 58, Blue}, {255, 115, Blue}, {300, 476, Axis}, {24, 300, Axis}, {100, 300, White}}));
}

}  // namespace
}  // namespace vintra
