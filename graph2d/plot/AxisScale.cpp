#include "graph2d/plot/AxisScale.h"

#include "graph2d/engine/Fault.h"

#include <cmath>
#include <limits>

namespace graph2d {
namespace {

constexpr std::int64_t MinIndex = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t MaxIndex = std::numeric_limits<std::int32_t>::max();

// The platform compares with a signalling compare: a NaN is an invalid operation.
bool Less(Extended a, Extended b) {
    if (IsUnordered(a, b)) throw InvalidOperationFault();
    return a < b;
}

// (k + d) * u with the index exact and the product rounded once to extended.
Extended Multiple(std::int64_t k, int d, double u) { return static_cast<Extended>(k + d) * u; }

// The smallest k in lo ... hi for which holds(k), holds being false below some k and
// true from there on. The linear walk of the index would take up to 2^32 steps for a
// bound far from 0; bisection finds the same index. None there: the 32-bit index
// overflows.
template <class Pred>
std::int64_t FirstHolding(std::int64_t lo, std::int64_t hi, Pred holds) {
    if (lo > hi || !holds(hi)) throw IntegerOverflowFault();
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (holds(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

}  // namespace

TAxisUnit FindAxisUnit(double lower, double upper) {
    static constexpr Extended Tenth = Extended(1) / 10;  // 0.1 rounded to Extended
    const Extended range = static_cast<Extended>(upper) - lower;
    TAxisUnit unit{1e30, 30};
    for (;;) {
        if (!Less(DivideOrFault(range, unit.U), 3)) break;
        unit.U = static_cast<double>(unit.U * Tenth);
        --unit.E;
    }
    // From 30 units of 10^30 on, the ticks would run into the billions and freeze the
    // program: such a range grows its unit instead, to fewer than 30 units like any other.
    static constexpr Extended Ten = 10;
    while (!Less(range / unit.U, 30)) {
        unit.U = static_cast<double>(unit.U * Ten);
        ++unit.E;
    }
    return unit;
}

std::int32_t FirstTickIndex(double lower, double u) {
    // k + 1 and k - 1 must themselves be 32-bit indices.
    if (!Less(lower, 0))
        return static_cast<std::int32_t>(
            FirstHolding(1, MaxIndex - 1, [&](std::int64_t k) { return Less(lower, Multiple(k, 1, u)); }));
    // The largest k <= -1 with (k - 1) * u < lower, found as the smallest -k.
    return static_cast<std::int32_t>(
        -FirstHolding(1, -(MinIndex + 1), [&](std::int64_t m) { return Less(Multiple(-m, -1, u), lower); }));
}

std::int32_t EndTickIndex(std::int32_t first, double upper, double u) {
    return static_cast<std::int32_t>(FirstHolding(std::int64_t{first} + 1, MaxIndex - 1,
                                                  [&](std::int64_t k) { return Less(upper, Multiple(k, 1, u)); }));
}

double TickValue(std::int32_t k, double u) { return static_cast<double>(static_cast<Extended>(k) * u); }

}  // namespace graph2d
