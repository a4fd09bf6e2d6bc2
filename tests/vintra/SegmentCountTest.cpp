// The count field: which texts are plain decimal numbers and what they read as.
#include "vintra/ParameterRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace vintra {
namespace {

// Zero is also the result for unreadable text, so "0", ".5" and "abc" look alike to the caller.
TEST(VintraSegmentCount, PlainDecimalNumbersAreCutTowardZeroAndAnythingElseIsZero) {
    // Values outside 32 bits stop at these limits instead of wrapping or reading as 0: 99999999999
    // gives 2147483647. Digit count alone is no overflow, as the row of leading zeros reading 7
    // shows.
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    const struct {
        const char* Text;
        std::int32_t Count;
    } cases[] = {
        {"100", 100},
        {"  12 ", 12},
        {"+5", 5},
        {"12.9", 12},
        {"-3.7", -3},
        {"5.", 5},
        {".5", 0},
        {"-0.9", 0},
        {"", 0},
        {"   ", 0},
        {"-", 0},
        {".", 0},
        {"1e3", 0},
        {"12,5", 0},
        {"abc", 0},
        {"1 2", 0},
        {"2*50", 0},
        {"0x10", 0},
        {"2147483647", max},
        {"99999999999", max},
        {"-99999999999", min},
        {"000000000000000000000000000007", 7},
    };
    // The quotes make the empty and all-blank texts distinguishable in a failure message.
    for (const auto& c : cases) EXPECT_EQ(ReadSegmentCount(c.Text), c.Count) << '"' << c.Text << '"';
}

}  // namespace
}  // namespace vintra
