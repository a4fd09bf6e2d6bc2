// The handler boundary: every handler of a button, a field, a key or the mouse runs
// through it; presses nest only so deep, the way out runs at every depth, and a fault
// ends the handler and is shown.
#include "graph2d/engine/Fault.h"
#include "graph2d/platform/Handlers.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using testing_support::ScriptedPlatform;

TEST(HandlerBoundary, PressesBeyondTheNestingBoundAreIgnored) {
    ScriptedPlatform platform;
    int deepest = 0, presses = 0;
    std::function<void()> press = [&] {
        ++presses;
        deepest = std::max(deepest, graph2d::HandlerDepth());
        graph2d::RunHandler(press);  // the button pressed again while this run processes messages
    };
    graph2d::RunHandler(press);
    EXPECT_EQ(deepest, graph2d::MaxHandlerDepth);
    EXPECT_EQ(presses, graph2d::MaxHandlerDepth);
    EXPECT_EQ(platform.Beeps, 1);  // the one press that was dropped
    EXPECT_EQ(graph2d::HandlerDepth(), 0);
    EXPECT_TRUE(platform.Boxes.empty());
}

// The way out is never dropped: at the deepest drawing a stop and an end still run.
TEST(HandlerBoundary, StopsAndEndsRunBeyondTheBound) {
    for (const graph2d::THandlerKind kind : {graph2d::THandlerKind::Stops, graph2d::THandlerKind::Ends}) {
        ScriptedPlatform platform;
        int ranAt = 0;
        std::function<void()> press = [&] {
            if (graph2d::HandlerDepth() < graph2d::MaxHandlerDepth)
                graph2d::RunHandler(press);
            else
                graph2d::RunHandler([&] { ranAt = graph2d::HandlerDepth(); }, kind);
        };
        graph2d::RunHandler(press);
        EXPECT_EQ(ranAt, graph2d::MaxHandlerDepth + 1);
        EXPECT_EQ(platform.Beeps, 0);
    }
}

// A handler wrongly declared shallow that nests itself still finds a bound: the stack
// stays bounded whatever the kinds say.
TEST(HandlerBoundary, EvenTheWayOutIsBounded) {
    ScriptedPlatform platform;
    int deepest = 0;
    std::function<void()> stop = [&] {
        deepest = std::max(deepest, graph2d::HandlerDepth());
        graph2d::RunHandler(stop, graph2d::THandlerKind::Stops);
    };
    graph2d::RunHandler(stop, graph2d::THandlerKind::Stops);
    EXPECT_EQ(deepest, graph2d::MaxHandlerDepth + graph2d::WayOutReserve);
    EXPECT_EQ(platform.Beeps, 1);
}

// Closing the main window at the deepest drawing ends the program at once.
TEST(HandlerBoundary, ClosingTheMainWindowActsAtEveryDepth) {
    ScriptedPlatform platform;
    std::function<void()> press = [&] {
        if (graph2d::HandlerDepth() < graph2d::MaxHandlerDepth)
            graph2d::RunHandler(press);
        else
            graph2d::MainWindowClosed();
    };
    graph2d::RunHandler(press);
    EXPECT_TRUE(platform.Finished);
}

TEST(HandlerBoundary, AFaultEndsTheHandlerAndIsShown) {
    ScriptedPlatform platform;
    graph2d::RunHandler([] { throw graph2d::ZeroDivideFault(); });
    ASSERT_EQ(platform.Boxes.size(), 1u);
    EXPECT_EQ(platform.Boxes[0].Text, "Floating point division by zero");
    EXPECT_EQ(graph2d::HandlerDepth(), 0);
}

}  // namespace
