// The drawings whose pixels the browser's edition must show too (tests/pixels): each is
// held to its file here, on the desktop, and the file to pixels worked out by hand.
#include "nodrel/ControlPanel.h"
#include "tests/support/Controls.h"
#include "tests/support/ExpectedPixels.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <memory>

namespace nodrel {
namespace {

using testing_support::ScriptedPlatform;
using testing_support::TShownDrawing;
using testing_support::TTextRecorder;

using NodrelSharedPixels = testing_support::TFreshProgram<TControl_Panel>;

TEST_F(NodrelSharedPixels, StartUp) {
    EXPECT_TRUE(testing_support::MatchesSharedPixels("nodrel-startup.pixels",
                                                     "nodrel as it starts: the axes of the view -5 ... 5 by -6 ... 6",
                                                     [&](TTextRecorder& recorder) {
                                                         Start();
                                                         return recorder.Shown(Draw2D->Image1->Bitmap);
                                                     }));
}

TEST_F(NodrelSharedPixels, TheParabolaThroughThreeClickedPoints) {
    EXPECT_TRUE(testing_support::MatchesSharedPixels(
        "nodrel-parabola.pixels",
        "nodrel: the left button pressed on the plot's pixels (190, 190), (250, 250) and (340, 115),\n"
        "then \"Draw\": the parabola y = x^2 through them",
        [&](TTextRecorder& recorder) {
            Start();
            for (auto [x, y] : {std::pair{190, 190}, {250, 250}, {340, 115}})
                testing_support::PressMouse(*Draw2D->Image1, x, y);
            testing_support::Click(*panel, "Button2");
            EXPECT_TRUE(platform.Boxes.empty());
            return recorder.Shown(Draw2D->Image1->Bitmap);
        }));
}

// The axes through row and column 250, the y axis without its end pixel at row 0;
// the parabola's pixels worked out in NodrelTest, and a marker's arms 10 pixels long;
// the press on row 115 puts its marker on row 114, its y in Real6 mapping back a little above.
TEST(NodrelSharedPixelsFiles, HoldPixelsWorkedOutByHand) {
    constexpr graph2d::TColor White{255, 255, 255}, Blue{0, 0, 200}, Green{0, 200, 0}, Axis{200, 0, 0};
    EXPECT_TRUE(testing_support::HasSamples(testing_support::ReadSharedPixels("nodrel-startup.pixels"),
                                            {{100, 250, Axis}, {250, 100, Axis}, {250, 0, White}, {100, 100, White}}));
    EXPECT_TRUE(
        testing_support::HasSamples(testing_support::ReadSharedPixels("nodrel-parabola.pixels"), {{127, 0, Blue},
                                                                                                  {300, 208, Blue},
                                                                                                  {372, 0, Blue},
                                                                                                  {180, 190, Green},
                                                                                                  {190, 200, Green},
                                                                                                  {350, 114, Green},
                                                                                                  {100, 250, Axis},
                                                                                                  {100, 100, White}}));
}

}  // namespace
}  // namespace nodrel
