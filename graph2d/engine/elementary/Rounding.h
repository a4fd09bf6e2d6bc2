#pragma once
// Whether a fast routine's long double is sure to round to the same double as the exact
// value rounded to long double. A long double within `slack` units in its last place of
// that value can round to another double only where the two straddle a midpoint between
// two doubles: where its 11 significand bits below those of a double lie within `slack`
// of 0x400. Below the normal doubles the midpoints lie elsewhere; there it is never sure.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "graph2d/engine/Extended.h"

namespace graph2d::elementary {

[[gnu::always_inline]] inline bool NearMidpoint(Extended v, std::uint32_t slack) {
    std::uint64_t significand;
    std::memcpy(&significand, &v, sizeof significand);  // the x87 format: the significand first
    return (static_cast<std::uint32_t>(significand) & 0x7FFu) - (0x400u - slack) <= 2 * slack;
}

[[gnu::always_inline]] inline bool Undecided(Extended v, std::uint32_t slack) {
    return NearMidpoint(v, slack) || (std::fabs(v) < DBL_MIN && v != 0);
}

}  // namespace graph2d::elementary
