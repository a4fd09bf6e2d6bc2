#include "nodrel/Real6.h"

#include "graph2d/engine/Fault.h"

namespace nodrel {
namespace {

constexpr int Bias = 129;
constexpr int FractionBits = 39;
constexpr std::uint64_t Hidden = std::uint64_t{1} << FractionBits;  // the implicit leading 1

}  // namespace

Real6::Real6(graph2d::Extended v) {
    if (graph2d::IsNan(v)) throw graph2d::InvalidOperationFault();
    if (graph2d::IsInf(v)) throw graph2d::OverflowFault();
    if (v == 0) return;
    int k = 0;
    // |v| = m * 2^k with 1/2 <= m < 1; the 64 bits of m as an integer are its significand.
    const std::uint64_t significand = graph2d::ExtendedBitsOf(graph2d::Frexp(graph2d::Fabs(v), k)).Significand;
    std::uint64_t kept = significand >> 24;
    if (significand & (std::uint64_t{1} << 23)) ++kept;
    if (kept == 2 * Hidden) {  // the carry ran through all 40 bits
        kept = Hidden;
        ++k;
    }
    // The value is kept * 2^(k - 40) = (1 + f / 2^39) * 2^(e - 129).
    const int e = k + Bias - 1;
    if (e < 1) return;
    if (e > 255) throw graph2d::OverflowFault();
    const std::uint64_t f = kept - Hidden;
    bytes_[0] = static_cast<std::uint8_t>(e);
    for (int i = 0; i < 5; ++i) bytes_[1 + i] = static_cast<std::uint8_t>(f >> (8 * i));
    if (graph2d::SignBit(v)) bytes_[5] |= 0x80;
}

Real6 Real6::FromBytes(const TBytes& bytes) {
    Real6 r;
    r.bytes_ = bytes;
    return r;
}

graph2d::Extended Real6::Extended() const {
    if (bytes_[0] == 0) return 0;
    std::uint64_t f = bytes_[5] & 0x7F;
    for (int i = 4; i >= 1; --i) f = (f << 8) | bytes_[i];
    const graph2d::Extended magnitude = graph2d::Ldexp(graph2d::Extended(Hidden + f), bytes_[0] - Bias - FractionBits);
    return (bytes_[5] & 0x80) ? -magnitude : magnitude;
}

}  // namespace nodrel
