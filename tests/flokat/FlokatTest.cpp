// flokat driven through its control window as a user would, with the scripted platform
// standing in for the person: each step's picture is checked while the program waits.
#include "flokat/ControlPanel.h"
#include "tests/support/Printers.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace flokat {
namespace {

using graph2d::TColor;
using testing_support::Click;
using testing_support::ScriptedPlatform;

constexpr TColor Black{0, 0, 0}, StepRed{200, 0, 0}, StepGreen{0, 150, 0}, StepBlue{0, 0, 200};

struct TInk {
    std::set<std::pair<int, int>> Pixels;  // every pixel that is not white
    std::set<std::uint32_t> Colors;        // by colour value
    int Left = 1 << 30, Right = -1, Top = 1 << 30, Bottom = -1;
};

std::set<std::uint32_t> Only(TColor c) { return {c.Value()}; }

TInk InkOnPlot() {
    TInk ink;
    for (int y = 0; y < Draw2D->PlotHeight(); ++y)
        for (int x = 0; x < Draw2D->PlotWidth(); ++x) {
            const TColor c = Draw2D->ReadPixel(x, y);
            if (c == graph2d::White) continue;
            ink.Pixels.insert({x, y});
            ink.Colors.insert(c.Value());
            ink.Left = std::min(ink.Left, x);
            ink.Right = std::max(ink.Right, x);
            ink.Top = std::min(ink.Top, y);
            ink.Bottom = std::max(ink.Bottom, y);
        }
    return ink;
}

class FlokatTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel = std::make_unique<TControlPanel>();
        panel->Show();
    }
    // The user looks at the picture, then presses "Continue".
    void ThenCheckAndContinue(std::function<void()> check) {
        platform.Then([this, check] {
            check();
            Click(*panel, "Button3");
        });
    }
    ScriptedPlatform platform;
    std::unique_ptr<TControlPanel> panel;
};

TEST_F(FlokatTest, StartsWithItsTwoWindowsAsDesigned) {
    EXPECT_EQ(panel->Caption(), "Control Panel");
    EXPECT_EQ(panel->Geometry().TopLeft(), (graph2d::TPoint{4, 2}));
    EXPECT_EQ(panel->Geometry().Size(), (graph2d::TSize{237, 85}));
    EXPECT_EQ(panel->Button1->Caption(), "Draw");
    EXPECT_EQ(panel->Button3->Geometry(), (graph2d::TRect{80, 13, 65, 33}));
    ASSERT_NE(Draw2D, nullptr);
    EXPECT_TRUE(Draw2D->Visible());
    EXPECT_EQ(Draw2D->Style(), graph2d::TWindow::TStyle::Frameless);
    EXPECT_EQ(Draw2D->Geometry().TopLeft(), (graph2d::TPoint{3, 117}));
    EXPECT_EQ(Draw2D->Geometry().Size(), (graph2d::TSize{1000, 500}));
    EXPECT_EQ(Draw2D->PlotWidth(), 1000);
    EXPECT_EQ(Draw2D->PlotHeight(), 500);
    EXPECT_TRUE(InkOnPlot().Pixels.empty());
}

// The plot window is the main window: closing the control window only hides it.
TEST_F(FlokatTest, ClosingTheControlWindowOnlyHidesIt) {
    panel->Closed();
    EXPECT_FALSE(panel->Visible());
    EXPECT_TRUE(Draw2D->Visible());
    EXPECT_FALSE(platform.QuitRequested);
    Draw2D->Closed();
    EXPECT_TRUE(platform.QuitRequested);
}

TEST_F(FlokatTest, DrawBuildsTheStepsOneContinueAtATime) {
    ThenCheckAndContinue([] {
        const TInk ink = InkOnPlot();
        std::set<std::pair<int, int>> line;
        for (int x = 56; x <= 944; ++x) line.insert({x, 444});
        EXPECT_EQ(ink.Pixels, line);
        EXPECT_EQ(ink.Colors, Only(Black));
    });
    ThenCheckAndContinue([] {
        const TInk ink = InkOnPlot();
        EXPECT_EQ(ink.Colors, Only(StepRed));
        for (auto [x, y] : {std::pair{944, 444}, {648, 444}, {500, 188}, {352, 444}, {56, 444}})
            EXPECT_TRUE(ink.Pixels.count({x, y})) << x << "," << y;
        EXPECT_EQ(ink.Top, 188);  // the bump points up
        EXPECT_EQ(ink.Bottom, 444);
        EXPECT_EQ(Draw2D->ReadPixel(500, 300), graph2d::White);
    });
    for (TColor c : {StepGreen, StepBlue, StepRed, StepGreen})
        ThenCheckAndContinue([c] { EXPECT_EQ(InkOnPlot().Colors, Only(c)); });
    ThenCheckAndContinue([] {
        const TInk ink = InkOnPlot();
        EXPECT_EQ(ink.Colors, Only(StepBlue));
        EXPECT_EQ(ink.Left, 56);
        EXPECT_EQ(ink.Right, 944);
        EXPECT_GE(ink.Top, 188);
        EXPECT_EQ(ink.Bottom, 444);
    });
    Click(*panel, "Button1");
    EXPECT_EQ(platform.AwaitCount, 7);
    EXPECT_TRUE(platform.Boxes.empty());
    EXPECT_EQ(InkOnPlot().Colors, Only(StepBlue));  // the last step stays
}

TEST_F(FlokatTest, ExitWhileWaitingEndsTheProgramAtOnce) {
    platform.Then([this] { Click(*panel, "Button2"); });
    Click(*panel, "Button1");
    EXPECT_TRUE(platform.Finished);
    EXPECT_FALSE(Draw2D->Visible());
    EXPECT_EQ(platform.AwaitCount, 1);
    EXPECT_TRUE(platform.Boxes.empty());
}

TEST_F(FlokatTest, DrawDuringAWaitRunsInsideAndTheOuterRunGoesOn) {
    Click(*panel, "Button3");                             // no run waits: no effect
    platform.Then([this] { Click(*panel, "Button1"); });  // the inner run
    for (int i = 0; i < 7; ++i) platform.Then([this] { Click(*panel, "Button3"); });
    // The outer run finds the flag of the inner run's last Continue and goes to step 1.
    platform.Then([this] {
        EXPECT_EQ(InkOnPlot().Colors, Only(StepRed));
        Click(*panel, "Button2");
    });
    Click(*panel, "Button1");
    EXPECT_EQ(platform.AwaitCount, 1 + 7 + 1);
    EXPECT_TRUE(platform.Finished);
}

}  // namespace
}  // namespace flokat
