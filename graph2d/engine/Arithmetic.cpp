#include "graph2d/engine/Arithmetic.h"

#include <cstdint>
#include <limits>

#include "graph2d/engine/Fault.h"
#include "graph2d/engine/elementary/Quadruple.h"

namespace graph2d {

namespace {

// Beyond this many exact steps, about a millisecond, IntPower finishes the product with
// the rest of the power in quadruple precision, so that no exponent makes one
// evaluation take seconds.
constexpr std::uint32_t ExactPowerSteps = 1u << 20;

// |x| ^ m by repeated rounded multiplication. The sequence of products is monotone,
// so once a product repeats (a fixed point, which includes 0 and 1) it stays.
double PositivePower(std::uint32_t m, double ax) {
    double r = 1;
    for (std::uint32_t k = 0; k < m; ++k) {
        if (k == ExactPowerSteps) return Round(Extended(r) * elementary::IntPowerQuad(ax, m - k));
        const double next = Multiply(r, ax);
        if (next == r) break;
        r = next;
    }
    return r;
}

}  // namespace

void ThrowOverflow() { throw OverflowFault(); }

double AddOutOfLine(double a, double b) { return AddExtended(a, b); }
double SubtractOutOfLine(double a, double b) { return SubtractExtended(a, b); }
double MultiplyOutOfLine(double a, double b) { return MultiplyExtended(a, b); }
double QuotientOutOfLine(double a, double b) { return QuotientExtended(a, b); }
void ThrowInvalidOperation() { throw InvalidOperationFault(); }

double IntPower(int n, double x) {
    if (std::isnan(x)) return x;
    const std::uint32_t m = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    // Rounding is symmetric, so a negative base only decides the sign, by parity.
    double product = PositivePower(m, std::fabs(x));
    if (std::signbit(x) && (m & 1u)) product = -product;
    if (n >= 0) return product;
    if (product == 0) throw ZeroDivideFault();
    return Round(1 / Extended(product));
}

std::int32_t Factorial(std::int32_t n) {
    std::int32_t result = 1;
    for (std::int32_t i = 2; i <= n; ++i)
        if (__builtin_mul_overflow(result, i, &result)) throw IntegerOverflowFault();
    return result;
}

bool TryNearestInt32(double x, std::int32_t& n) {
    // nearbyint in the default rounding mode, ties to even, without the library call:
    // the power keeps Extended values around this test, which a call would spill. At 2^51
    // and beyond x has no fraction left that could round into the 32-bit range.
    using elementary::RoundingShift;
    const double r = std::fabs(x) < 0x1p51 ? (x + RoundingShift) - RoundingShift : x;
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return false;
    n = static_cast<std::int32_t>(r);
    return true;
}

std::int32_t NearestInt32(double x) {
    std::int32_t n;
    if (!TryNearestInt32(x, n)) ThrowInvalidOperation();
    return n;
}

const char* Fa(double x, double& out) {
    if (x < 0) return messages::BadFactorialArgument;
    const std::int32_t n = NearestInt32(x);
    if (double(n) != x) return messages::BadFactorialArgument;
    out = Factorial(n);
    return nullptr;
}

double Trunc(double x) {
    if (!(x > -2147483649.0 && x < 2147483648.0)) ThrowInvalidOperation();
    std::int64_t whole = static_cast<std::int64_t>(x);
    if (x < 0) --whole;  // deliberately one below for negative whole numbers too: -3 gives -4
    if (whole < std::numeric_limits<std::int32_t>::min()) throw IntegerOverflowFault();
    return double(whole);
}

}  // namespace graph2d
