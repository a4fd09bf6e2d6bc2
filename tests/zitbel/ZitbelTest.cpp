// zitbel driven through its control window, with the scripted platform standing in for
// the person: each processing of messages is one frame's pause, where the test looks
// at the picture just repainted and presses buttons.
#include "tests/support/Pixels.h"
#include "tests/support/Printers.h"
#include "tests/support/ScriptedPlatform.h"
#include "zitbel/ControlPanel.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace zitbel {
namespace {

using graph2d::TColor;
using testing_support::Click;
using testing_support::ScriptedPlatform;
using PixelSet = std::set<std::pair<int, int>>;

PixelSet PixelsOf(TColor c) { return testing_support::PixelsOf(Draw2D->Image1->Bitmap, c); }

testing_support::TPicture Picture() { return testing_support::PictureOf(Draw2D->Image1->Bitmap); }

// The pixels a 24-pixel ball centred at (x, y) covers, drawn on a plot of its own.
PixelSet BallPixels(int x, int y) {
    graph2d::TBitmap24 bitmap;
    bitmap.SetSize(PlotSize, PlotSize);
    graph2d::TCanvas canvas{bitmap};
    canvas.PenColor = Background;
    canvas.BrushColor = Background;
    canvas.Rectangle(0, 0, PlotSize, PlotSize);
    canvas.PenColor = Yellow;
    canvas.BrushColor = Yellow;
    canvas.Ellipse(x - 12, y - 12, x + 12, y + 12);
    PixelSet s;
    for (int row = 0; row < PlotSize; ++row)
        for (int column = 0; column < PlotSize; ++column)
            if (bitmap.Get(column, row) == Yellow) s.insert({column, row});
    return s;
}

// The last column and row, which the clearing leaves as they are.
std::vector<TColor> Rim() {
    std::vector<TColor> rim;
    for (int i = 0; i < PlotSize; ++i) {
        rim.push_back(Draw2D->ReadPixel(PlotSize - 1, i));
        rim.push_back(Draw2D->ReadPixel(i, PlotSize - 1));
    }
    return rim;
}

// After a clearing: the yellow frame line along columns and rows 0 and 498 around the
// background, and column and row 499 as they were.
void ExpectClearedPlot(const std::vector<TColor>& rimBefore) {
    for (int y = 0; y < PlotSize - 1; ++y)
        for (int x = 0; x < PlotSize - 1; ++x) {
            const bool line = x == 0 || y == 0 || x == PlotSize - 2 || y == PlotSize - 2;
            ASSERT_EQ(Draw2D->ReadPixel(x, y), line ? Yellow : Background) << x << "," << y;
        }
    EXPECT_EQ(Rim(), rimBefore);
}

class ZitbelTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform.MessageBudget = 50;  // a run that misses its "Stop" fails instead of running on
        StartProgram();
    }
    // A fresh program start: the generator's seed is 0 again.
    void StartProgram() {
        form.reset();
        RandomSeed = 0;
        form = std::make_unique<TForm1>();
        form->Show();
    }
    // Runs the animation for one frame and keeps that frame's picture.
    testing_support::TPicture FirstFrame() {
        testing_support::TPicture shown;
        platform.Then([&] {
            shown = Picture();
            Click(*form, "Button2");
        });
        Click(*form, "Button1");
        return shown;
    }
    ScriptedPlatform platform;
    std::unique_ptr<TForm1> form;
};

TEST_F(ZitbelTest, StartsWithItsTwoWindowsAsDesigned) {
    EXPECT_EQ(form->Caption(), "Control");
    EXPECT_EQ(form->Geometry().TopLeft(), (graph2d::TPoint{108, 51}));
    EXPECT_EQ(form->Geometry().Size(), (graph2d::TSize{126, 152}));
    const std::pair<graph2d::TButton*, const char*> buttons[] = {
        {form->Button1, "Brownian Motion"}, {form->Button2, "Stop"}, {form->Button3, "Exit"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons[i].first->Caption(), buttons[i].second);
        EXPECT_EQ(buttons[i].first->Geometry(), (graph2d::TRect{8, 8 + 40 * i, 105, 33}));
    }
    ASSERT_NE(Draw2D, nullptr);
    EXPECT_TRUE(Draw2D->Visible());
    EXPECT_EQ(Draw2D->Caption(), "Brown motion");
    EXPECT_EQ(Draw2D->Geometry().TopLeft(), (graph2d::TPoint{250, 45}));
    EXPECT_EQ(Draw2D->PlotWidth(), 500);
    EXPECT_EQ(Draw2D->PlotHeight(), 500);
    EXPECT_EQ(PixelsOf(Background).size(), 500u * 500u);
}

// The first repaint shows the start plot with the particles where they were placed
// (column, then row, from the generator) and the ball at its new place; no frame line yet.
TEST_F(ZitbelTest, AFrameShowsTheParticlesBeforeTheirJumpsAndTheBallAtItsNewPlace) {
    platform.Then([&] {
        EXPECT_EQ(platform.RepaintCount, 1);
        const PixelSet blue = PixelsOf(ParticleColor);
        for (std::pair<int, int> first : {std::pair{0, 15}, {430, 101}, {136, 335}})
            EXPECT_TRUE(blue.count(first)) << first.first << "," << first.second;
        EXPECT_GT(blue.size(), 4900u);  // a few particles share a pixel
        EXPECT_LE(blue.size(), 5000u);
        const PixelSet yellow = PixelsOf(Yellow);
        EXPECT_EQ(yellow, BallPixels(form->Ball.x, form->Ball.y));
        EXPECT_EQ(blue.size() + yellow.size() + PixelsOf(Background).size(), 500u * 500u);
    });
    // The second frame: the frame line of the first clearing, with particles over it.
    platform.Then([&] {
        Click(*form, "Button2");
        for (int i = 0; i < PlotSize - 1; ++i)
            for (std::pair<int, int> p : {std::pair{i, 0}, {0, i}, {i, 498}, {498, i}}) {
                const TColor c = Draw2D->ReadPixel(p.first, p.second);
                ASSERT_TRUE(c == Yellow || c == ParticleColor) << p.first << "," << p.second;
            }
    });
    Click(*form, "Button1");
    EXPECT_EQ(platform.ProcessCount, 2);
    EXPECT_TRUE(platform.Boxes.empty());
}

TEST_F(ZitbelTest, StopEndsTheRunAfterItsFrameAndLeavesTheClearedPlot) {
    Click(*form, "Button2");  // no run: the next run clears the flag
    std::vector<TColor> rimShown;
    platform.Idle(2);
    platform.Then([&] {
        rimShown = Rim();
        Click(*form, "Button2");
    });
    Click(*form, "Button1");
    EXPECT_EQ(platform.ProcessCount, 3);
    EXPECT_EQ(platform.RepaintCount, 3);
    EXPECT_FALSE(platform.QuitRequested);
    ExpectClearedPlot(rimShown);
    EXPECT_FALSE(PixelsOf(ParticleColor).empty());  // particles drawn onto column or row 499 stay
}

TEST_F(ZitbelTest, EveryProgramStartShowsTheSameAnimationAndASecondRunContinuesIt) {
    const testing_support::TPicture first = FirstFrame();
    StartProgram();
    const testing_support::TPicture again = FirstFrame();
    const testing_support::TPicture secondRun = FirstFrame();
    EXPECT_TRUE(first == again);
    EXPECT_FALSE(first == secondRun);
}

TEST_F(ZitbelTest, ExitWhenIdleAsksTheProgramToEndAtOnce) {
    Click(*form, "Button3");
    EXPECT_TRUE(platform.QuitRequested);
    EXPECT_FALSE(platform.Finished);
    EXPECT_TRUE(Draw2D->Visible());
}

TEST_F(ZitbelTest, ExitWhileRunningEndsTheProgramOnlyAfterStop) {
    platform.Then([&] { Click(*form, "Button3"); });
    platform.Idle(2);  // the animation goes on
    platform.Then([&] { Click(*form, "Button2"); });
    Click(*form, "Button1");
    EXPECT_EQ(platform.ProcessCount, 4);
    EXPECT_TRUE(platform.QuitRequested);
    EXPECT_FALSE(platform.Finished);
}

// "Brownian Motion" during a run starts a second run inside it: new particles from the
// continued sequence, drawn over the first run's picture, which is not cleared before
// the inner frame. "Stop" ends the inner run, and the outer one with it.
TEST_F(ZitbelTest, ARunStartedDuringARunEndsWithItAtStop) {
    testing_support::TPicture outerFrame, innerFrame;
    PixelSet innerBall;
    std::vector<TColor> rimShown;
    platform.Then([&] {
        outerFrame = Picture();
        Click(*form, "Button1");
    });
    platform.Then([&] {
        innerFrame = Picture();
        innerBall = BallPixels(form->Ball.x, form->Ball.y);
        rimShown = Rim();
        Click(*form, "Button2");
    });
    Click(*form, "Button1");
    EXPECT_EQ(platform.ProcessCount, 2);
    EXPECT_EQ(platform.RepaintCount, 2);
    ExpectClearedPlot(rimShown);

    ASSERT_EQ(outerFrame.Pixels.size(), 500u * 500u);  // both frames were taken
    ASSERT_EQ(innerFrame.Pixels.size(), 500u * 500u);
    const TColor blue = ParticleColor;
    // The inner run's first particles: the generator's numbers 20001 to 20004.
    for (graph2d::TPoint p : {graph2d::TPoint{101, 45}, graph2d::TPoint{115, 306}}) {
        EXPECT_NE(outerFrame.At(p.X, p.Y), blue) << p.X << "," << p.Y;
        EXPECT_EQ(innerFrame.At(p.X, p.Y), blue) << p.X << "," << p.Y;
    }
    for (int y = 0; y < PlotSize; ++y)
        for (int x = 0; x < PlotSize; ++x)
            if (outerFrame.At(x, y) == blue && !innerBall.count({x, y})) {
                ASSERT_EQ(innerFrame.At(x, y), blue) << x << "," << y;
            }
}

}  // namespace
}  // namespace zitbel
