#pragma once
// Whether a fast routine's Extended v is sure to round to the same double as the
// exact value rounded to Extended, given that the two lie within `slack` times
// 2^-63 |v| of each other (a unit in the last place of Extended is at most 2^-63 |v|):
// sure unless a rounding boundary of the doubles, a midpoint between two of them, lies
// that near. Arithmetic alone: reading v's low bits through memory would stall, as the
// x87 does not forward its 80-bit stores to narrower loads. It also holds below
// the normal doubles, whose midpoints lie elsewhere.

#include "graph2d/engine/elementary/Extended.h"

namespace graph2d::elementary {

// How far, in units of 2^-63 of the value, a fast routine may lie from the exact value
// rounded to Extended: its own error (0.51 units in the last place for ln and exp,
// 0.8 for sine and cosine) and the rounding of the exact value, with room to spare.
inline constexpr Extended FunctionSlack = 2;

[[gnu::always_inline]] inline bool Undecided(Extended v, Extended slack) {
    const Extended d = v * (slack * 0x1p-63);
    return static_cast<double>(v + d) != static_cast<double>(v - d);
}

}  // namespace graph2d::elementary
