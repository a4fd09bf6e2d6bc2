// The two kit pieces orbanel brought: the reading of fields that take plain numbers,
// and the pacing of repaints in a drawing that processes no messages.
#include "graph2d/engine/Fault.h"
#include "graph2d/kit/PlainNumber.h"
#include "graph2d/kit/RepaintPacer.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace std::chrono_literals;

TEST(PlainNumber, ReadsSignedDecimalsWithExponentsAndAnythingElseAsZero) {
    // Spaces around a number are allowed, within it they are not: " 4 " is 4 but "5 5" is 0. An
    // exponent needs digits, though a point may lack them on one side.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"500", 500},
        {"-2", -2},
        {"+6", 6},
        {" 4 ", 4},
        {"0.5", 0.5},
        {".5", 0.5},
        {"5.", 5},
        {"-1.5e3", -1500},
        {"2E-2", 0.02},
        {"1e-400", 0},
        {"0.1", 0.1},
        // An empty field, and whatever is not a plain number, reads as 0.
        {"", 0},
        {"   ", 0},
        {"pi", 0},
        {"2*3", 0},
        {"1,5", 0},
        {"1.2.3", 0},
        {"e5", 0},
        {".", 0},
        {"-", 0},
        {"1e", 0},
        {"1e+", 0},
        {"5 5", 0},
        {"0x10", 0},
        {"inf", 0},
        {"nan", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(graph2d::ReadPlainNumber(c.text), c.value) << '"' << c.text << '"';
    // The largest double itself must still read as a value, not as a fault.
    EXPECT_EQ(graph2d::ReadPlainNumber("1.7976931348623157e308"), std::numeric_limits<double>::max());
}

TEST(PlainNumber, ANumberBeyondADoubleIsTheOverflowFault) {
    // The last exponent is too long for a 64-bit integer, and must still count as too large rather
    // than wrap or read as no number.
    for (const char* text : {"1e309", "-1e400", "1e99999", "123456789e99999999999999999999"})
        EXPECT_THROW(graph2d::ReadPlainNumber(text), graph2d::OverflowFault) << text;
    // The same with a negative exponent is an underflow, which gives 0 and no fault.
    EXPECT_EQ(graph2d::ReadPlainNumber("0.0001e-99999999999999999999"), 0);
}

TEST(PlainNumber, ACountIsCutTowardZeroAndMustFit32Bits) {
    // The fraction goes before the range is checked: 2147483647.5 is above the largest 32-bit
    // value, yet cuts to 2147483647 and fits.
    const struct {
        const char* text;
        std::int32_t count;
    } cases[] = {
        {"500.9", 500}, {"-500.9", -500}, {"-0.5", 0}, {"2147483647.5", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"x", 0}};
    for (const auto& c : cases) EXPECT_EQ(graph2d::ReadPlainCount(c.text), c.count) << c.text;
    // The first two are the nearest whole numbers outside the range at either end.
    for (const char* text : {"2147483648", "-2147483649", "1e10"})
        EXPECT_THROW(graph2d::ReadPlainCount(text), graph2d::IntegerOverflowFault) << text;
}

TEST(RepaintPacer, RepaintsFirstAndThenOncePerDisplayRefresh) {
    testing_support::ScriptedPlatform platform;
    platform.Refresh = 50;  // a refresh every 20 ms
    graph2d::TRepaintPacer pacer;
    // The wait runs from the last repaint granted, not along a fixed grid: after 20 ms, 39 is too
    // early and 45 is due. At 64 only 19 ms have passed since 45, so it is refused, though a grid
    // of 20 ms would have let it through at 60.
    const struct {
        std::chrono::nanoseconds at;
        bool due;
    } calls[] = {{0ms, true}, {0ms, false}, {19ms, false}, {20ms, true}, {39ms, false}, {45ms, true}, {64ms, false}};
    for (const auto& call : calls) {
        platform.Clock = call.at;
        EXPECT_EQ(pacer.Due(), call.due) << call.at.count();
    }
}

}  // namespace
