// The way out at every moment, for every program: however often its drawing button is
// pressed during a run, its stop, its end button and closing its plot window still act.
// A run processes messages only where the program lets it (lumora, tesvik, flokat,
// zitbel); in the others the presses come one after the other, each a run of its own.
#include "flokat/ControlPanel.h"
#include "lumora/ControlPanel.h"
#include "nodrel/ControlPanel.h"
#include "nodrel/Graph2D_Inter.h"
#include "orbanel/ControlPanel.h"
#include "tests/support/ScriptedPlatform.h"
#include "tesvik/ControlPanel.h"
#include "vintra/ControlPanel.h"
#include "zitbel/ControlPanel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using graph2d::TWindow;
using testing_support::Click;
using testing_support::ScriptedPlatform;

struct TProgram {
    const char* Name;
    std::function<std::unique_ptr<TWindow>()> Start;  // its control window, with the plot window
    std::function<TWindow*()> PlotWindow;
    const char* DrawButton;
    const char* StopButton;  // none: the program has no stop
    const char* EndButton;
    bool Nests;  // a run processes messages, so a press during it starts a run inside it
    std::function<void(TWindow&)> PrepareLongRun = [](TWindow&) {};
};

// Names the cases by their program.
void PrintTo(const TProgram& program, std::ostream* out) { *out << program.Name; }

template <class TControlWindow>
std::function<std::unique_ptr<TWindow>()> Make() {
    return [] { return std::make_unique<TControlWindow>(); };
}

// A family in motion: 2450 frames unless stopped.
void LumoraFamilyInMotion(TWindow& panel) {
    testing_support::Type(panel, "EditFce", "5*sin(x+k)");
    testing_support::Type(panel, "Editk1", "1");
    testing_support::Type(panel, "EditK2", "50");
    testing_support::Type(panel, "Edithk", "0.02");
    testing_support::Tick(panel, "CheckBox1", true);
}

const TProgram Programs[] = {
    {"lumora", Make<lumora::TControl_Panel>(), [] { return lumora::Draw2D; }, "ButtonF", "Button5", "Button2", true,
     LumoraFamilyInMotion},
    {"tesvik", Make<tesvik::TControl_Panel>(), [] { return tesvik::Draw2D; }, "Button1", nullptr, "Button2", true},
    {"orbanel", Make<orbanel::TControl_Panel>(), [] { return orbanel::Draw2D; }, "Button1", nullptr, "Button2", false},
    {"vintra", Make<vintra::TControl_Panel>(), [] { return vintra::Draw2D; }, "Button1", nullptr, "Button2", false},
    {"nodrel", Make<nodrel::TControl_Panel>(), [] { return nodrel::Draw2D; }, "Button2", nullptr, "Button3", false},
    {"flokat", Make<flokat::TControlPanel>(), [] { return flokat::Draw2D; }, "Button1", nullptr, "Button2", true},
    {"zitbel", Make<zitbel::TForm1>(), [] { return zitbel::Draw2D; }, "Button1", "Button2", "Button3", true},
};

class WayOut : public testing::TestWithParam<TProgram> {
protected:
    void SetUp() override {
        window = GetParam().Start();
        GetParam().PrepareLongRun(*window);
    }

    // Presses the drawing button, and while that run goes on the script presses it
    // `presses` times more, then stop where there is one, then ends the program by
    // `end`. What is left when the runs are over the main loop handles.
    void PressDuringARun(int presses, std::function<void()> end) {
        const TProgram& program = GetParam();
        for (int i = 0; i < presses; ++i) platform.Then([this, &program] { Click(*window, program.DrawButton); });
        if (program.StopButton) {
            platform.Then([this, &program] {
                Click(*window, program.StopButton);
                repaintsAtStop = platform.RepaintCount;
                clockAtStop = platform.Clock;
            });
        }
        platform.Then(std::move(end));
        Click(*window, program.DrawButton);
        runsOver = true;
        repaintsWhenRunsOver = platform.RepaintCount;
        clockWhenRunsOver = platform.Clock;
        endedInRun = platform.Finished;
        platform.RunPending();
    }

    void ExpectProgramOver() {
        EXPECT_TRUE(platform.Finished || platform.QuitRequested);
        EXPECT_EQ(graph2d::HandlerDepth(), 0);
        EXPECT_LE(platform.DeepestNesting, graph2d::MaxHandlerDepth);
    }

    // One stop ends every run inside one another: the plot is not painted again, and
    // the scripted clock moves on by one frame at most.
    void ExpectOneStopEndedEveryRun() {
        if (!GetParam().StopButton) return;
        ASSERT_TRUE(runsOver);
        EXPECT_FALSE(endedInRun) << "the runs should have ended at the stop, before the end";
        EXPECT_EQ(repaintsWhenRunsOver, repaintsAtStop);
        EXPECT_LE(clockWhenRunsOver - clockAtStop, std::chrono::nanoseconds(std::chrono::seconds(1)) / 60);
    }

    ScriptedPlatform platform;
    std::unique_ptr<TWindow> window;
    bool runsOver = false, endedInRun = false;
    int repaintsAtStop = -1, repaintsWhenRunsOver = -2;
    std::chrono::nanoseconds clockAtStop{}, clockWhenRunsOver{};
};

TEST_P(WayOut, HundredPressesThenStopThenEnd) {
    PressDuringARun(100, [this] { Click(*window, GetParam().EndButton); });
    ExpectProgramOver();
    ExpectOneStopEndedEveryRun();
    if (GetParam().Nests) {
        EXPECT_EQ(platform.DeepestNesting, graph2d::MaxHandlerDepth);
        EXPECT_GT(platform.Beeps, 0);
    } else {
        EXPECT_EQ(platform.Beeps, 0);
    }
}

TEST_P(WayOut, HundredPressesThenStopThenClosingThePlotWindow) {
    PressDuringARun(100, [this] { GetParam().PlotWindow()->Closed(); });
    ExpectProgramOver();
    ExpectOneStopEndedEveryRun();
}

INSTANTIATE_TEST_SUITE_P(Programs, WayOut, testing::ValuesIn(Programs),
                         [](const testing::TestParamInfo<TProgram>& info) { return std::string(info.param.Name); });

// The programs whose runs process messages: only there do presses nest.
using NestingWayOut = WayOut;

// The stack stays bounded however many presses come: beyond the first 31, which nest,
// every one is dropped with a beep. They come as fast as a frame lets input queue up.
TEST_P(NestingWayOut, TenThousandPressesKeepTheStackBounded) {
    platform.TakesAllQueued = true;
    PressDuringARun(10'000, [this] { Click(*window, GetParam().EndButton); });
    ExpectProgramOver();
    EXPECT_EQ(platform.DeepestNesting, graph2d::MaxHandlerDepth);
    EXPECT_EQ(platform.Beeps, 10'000 - 31);
    EXPECT_TRUE(platform.Boxes.empty());
}

std::vector<TProgram> Nesting() {
    std::vector<TProgram> nesting;
    for (const TProgram& program : Programs)
        if (program.Nests) nesting.push_back(program);
    return nesting;
}

INSTANTIATE_TEST_SUITE_P(Programs, NestingWayOut, testing::ValuesIn(Nesting()),
                         [](const testing::TestParamInfo<TProgram>& info) { return std::string(info.param.Name); });

}  // namespace
