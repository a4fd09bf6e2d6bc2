#pragma once
// Real6: the six-byte real in which the interpolation keeps its view, scales and
// working values. Byte 0 is the exponent biased by 129 (0 stands for the value 0);
// bytes 1 to 5 hold 39 fraction bits, byte 1 the lowest, and the top bit of byte 5 is
// the sign. With the implicit leading 1 the significand has 40 bits; magnitudes run
// from 2^-128 (about 2.9e-39) to just below 2^127 (about 1.7e38).
//
// Arithmetic is never done in Real6: a value converts exactly to extended precision,
// every product, difference and quotient is formed there, and the result is rounded
// when it is stored back into a Real6.

#include <array>
#include <cstdint>

#include "graph2d/engine/elementary/Extended.h"

namespace nodrel {

class Real6 {
public:
    using TBytes = std::array<std::uint8_t, 6>;

    Real6() = default;  // 0
    // Keeps the top 40 bits of the 64-bit significand and adds one unit in the last
    // kept place when the first dropped bit is 1 (ties away from zero). A result below
    // the range becomes 0; above it is the overflow fault, NaN the invalid operation.
    explicit Real6(graph2d::Extended v);

    static Real6 FromBytes(const TBytes& bytes);
    const TBytes& Bytes() const { return bytes_; }

    // Exact: 40 bits fit every wider real.
    graph2d::Extended Extended() const;
    operator graph2d::Extended() const { return Extended(); }
    double Double() const { return static_cast<double>(Extended()); }

private:
    TBytes bytes_{};
};

}  // namespace nodrel
