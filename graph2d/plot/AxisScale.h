#pragma once
// The scale of an axis: a tick unit that is a power of ten and the indices of the
// ticks between the axis's bounds. Plain arithmetic, kept apart from the drawing so
// that every rounding can be checked on its own.

#include <cstdint>

namespace graph2d {

struct TAxisUnit {
    double U;  // the tick unit, a few units in the last place above 10^E
    int E;
};

// Shrinks the unit from 10^30 by tenths until the range holds at least three units.
// A range that is not positive never does: the unit underflows to 0 and the division
// faults (0/0 is the invalid operation, anything else divided by 0 the zero divide).
// A range of 30 or more units of 10^30 grows the unit until fewer than 30 fit.
TAxisUnit FindAxisUnit(double lower, double upper);

// The index of the first tick: for lower >= 0 the largest multiple of u not above it
// but at least 1, otherwise the smallest multiple not below it but at most -1.
std::int32_t FirstTickIndex(double lower, double u);

// The index at which the tick loop from first stops: the ticks are first ... end - 1,
// so the multiple of u nearest below upper gets no tick.
std::int32_t EndTickIndex(std::int32_t first, double upper, double u);

// The world position of tick k.
double TickValue(std::int32_t k, double u);

}  // namespace graph2d
