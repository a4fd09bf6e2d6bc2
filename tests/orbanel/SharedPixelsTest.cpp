// The drawings whose pixels the browser's edition must show too (tests/pixels): each is
// held to its file here, on the desktop, and the file to pixels worked out by hand.
#include "orbanel/ControlPanel.h"
#include "tests/support/Controls.h"
#include "tests/support/ExpectedPixels.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <memory>

namespace orbanel {
namespace {

using testing_support::ScriptedPlatform;
using testing_support::TShownDrawing;
using testing_support::TTextRecorder;

class OrbanelSharedPixels : public ::testing::Test {
protected:
    TShownDrawing Pressed(TTextRecorder& recorder, const char* button) {
        panel.reset();
        platform.Boxes.clear();
        panel = std::make_unique<TControl_Panel>();
        panel->Show();
        if (button) testing_support::Click(*panel, button);
        EXPECT_TRUE(platform.Boxes.empty());
        return recorder.Shown(Draw2D->Image1->Bitmap);
    }
    ScriptedPlatform platform;
    std::unique_ptr<TControl_Panel> panel;
};

TEST_F(OrbanelSharedPixels, StartUp) {
    EXPECT_TRUE(testing_support::MatchesSharedPixels("orbanel-startup.pixels",
                                                     "orbanel as it starts: a white plot framed in black",
                                                     [&](TTextRecorder& r) { return Pressed(r, nullptr); }));
}

TEST_F(OrbanelSharedPixels, TheEllipseOfTheDefaults) {
    EXPECT_TRUE(testing_support::MatchesSharedPixels(
        "orbanel-ellipse.pixels",
        "orbanel: \"Kresli\" pressed on the defaults: r = -1/(1+0.8*cos(t)), t = -pi ... pi in 500\n"
        "equal steps of the angle, on the view -2 ... 6 by -4 ... 4, axes shown",
        [&](TTextRecorder& r) { return Pressed(r, "Button1"); }));
}

// The frame: Rectangle(0, 0, 699, 699) covers columns and rows 0 ... 698; column and row
// 699 keep a new bitmap's zero bytes. The view -2 ... 6 by -4 ... 4 gives 87.5 pixels a
// unit: at t = 0, r = -1/1.8, the point (-0.5556, 0) at column 126.4 on the x axis; at
// t = pi/5 (step 300), r = -0.6071, the point (-0.4911, -0.3568) at (132.0, 381.2).
TEST(OrbanelSharedPixelsFiles, HoldPixelsWorkedOutByHand) {
    constexpr graph2d::TColor White{255, 255, 255}, Black{0, 0, 0}, Blue{0, 0, 200}, Axis{200, 0, 0};
    EXPECT_TRUE(testing_support::HasSamples(
        testing_support::ReadSharedPixels("orbanel-startup.pixels"),
        {{0, 0, Black}, {698, 350, Black}, {350, 698, Black}, {699, 350, Black}, {1, 1, White}, {697, 697, White}}));
    EXPECT_TRUE(testing_support::HasSamples(
        testing_support::ReadSharedPixels("orbanel-ellipse.pixels"),
        {{126, 350, Blue}, {132, 381, Blue}, {600, 350, Axis}, {175, 600, Axis}, {350, 300, White}}));
}

}  // namespace
}  // namespace orbanel
