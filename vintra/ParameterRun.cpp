/*
 * Works out the numbers of a run before anything is drawn: it reads the segment count, derives the
 * step and walks the parameter without drawing to see whether the points fit. The walk shares
 * NextParameter and ParameterContinues with the drawing loop, so both round alike.
 */
#include "vintra/ParameterRun.h"

#include "graph2d/engine/Arithmetic.h"
#include "graph2d/engine/Fault.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vintra {

using graph2d::Extended;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The whole part of the digits from i on, held at 2^31 once it gets there.
std::int64_t WholePart(const std::string& s, std::size_t& i) {
    constexpr std::int64_t cap = std::int64_t{1} << 31;
    std::int64_t v = 0;
    // Capping after every digit keeps v * 10 + 9 far inside 64 bits, while i still passes over the
    // whole digit run.
    for (; i < s.size() && IsDigit(s[i]); ++i) v = std::min(cap, v * 10 + (s[i] - '0'));
    return v;
}

}  // namespace

std::int32_t ReadSegmentCount(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    const std::string s = text.substr(begin, end - begin);

    std::size_t i = 0;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    const std::size_t digitsFrom = i;
    const std::int64_t whole = WholePart(s, i);
    std::size_t digits = i - digitsFrom;
    if (i < s.size() && s[i] == '.') {
        const std::size_t fractionFrom = ++i;
        while (i < s.size() && IsDigit(s[i])) ++i;
        digits += i - fractionFrom;
    }
    // "5." reads as 5 and "-2.9" as -2, but "." has no digit and "1e3" leaves text over, so both
    // give 0.
    if (digits == 0 || i != s.size()) return 0;
    const std::int64_t n = negative ? -whole : whole;
    // Only the upper end needs a limit: the cap of 2^31 negated still fits 32 bits.
    return static_cast<std::int32_t>(std::min<std::int64_t>(n, std::numeric_limits<std::int32_t>::max()));
}

double ParameterStep(double t1, double t2, std::int32_t n) {
    return graph2d::Round(graph2d::DivideOrFault(Extended(t2) - t1, n));
}

double NextParameter(double t, double step) { return graph2d::Add(t, step); }

bool ParameterContinues(double t, const TParameterRange& range) { return t <= Extended(range.T2) + range.Step; }

int CountPoints(const TParameterRange& range) {
    int count = 0;
    double t = range.T1;
    do {
        ++count;
        t = NextParameter(t, range.Step);
    } while (count <= MaxPoints && ParameterContinues(t, range));
    return count;
}

const char* RefuseRun(const TParameterRange& range, std::int32_t n) {
    if (n > MaxSegments) return TooManySegments;
    // Catches negative counts too: from 0 to 1 with n = -1 the step is -1, and the falling
    // parameter stays within the bound 0 until the count reaches 802.
    if (CountPoints(range) > MaxPoints) return StepMissesEnd;
    return nullptr;
}

}  // namespace vintra
