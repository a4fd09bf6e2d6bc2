#include "graph2d/engine/Arithmetic.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "graph2d/engine/Exponential.h"
#include "graph2d/engine/Fault.h"
#include "graph2d/engine/Logarithm.h"
#include "graph2d/engine/Trigonometry.h"

namespace graph2d {

namespace {

// Beyond this many exact steps IntPower finishes the product with powl, so that no
// exponent makes one evaluation slow: a formula holds at most 127 powers, and about
// 60 of them running to this limit take some 0.7 ms.
constexpr std::uint32_t ExactPowerSteps = 1024;

// |x| ^ m by repeated rounded multiplication. The sequence of products is monotone,
// so once a product repeats (a fixed point, which includes 0 and 1) it stays.
double PositivePower(std::uint32_t m, double ax) {
    double r = 1;
    for (std::uint32_t k = 0; k < m; ++k) {
        if (k == ExactPowerSteps)
            return Round(Extended(r) * std::pow(Extended(ax), Extended(m - k)));
        const double next = Multiply(r, ax);
        if (next == r)
            break;
        r = next;
    }
    return r;
}

// Our ln and the C library's logl each stray from the exact value by up to about a unit
// in the last place of long double, the library's in a fifth of all cases, so their
// results rounded to double part where they lie that near the midpoint between two
// doubles: one ln in ten thousand, and far more powers, in which the unit grows with
// |b ln a|. There the library decides, so that the engine's logarithms and powers stay
// the doubles it gave on the library alone. Sine, cosine, tangent and exp part from the
// library far less often (one in 20,000 or fewer) and go without the test, which would
// cost them a third of their time.
//
// How far, in units in the last place, our ln and exp may lie from the library's: one
// unit at most over millions of arguments, and one to spare.
constexpr std::uint32_t FunctionSlack = 2;

// Whether a long double within `slack` units of v could round to another double than v
// does: its 11 significand bits below those of a double lie within `slack` of 0x400,
// the midpoint. For results that are normal doubles, or zero.
[[gnu::always_inline]] inline bool NearMidpoint(Extended v, std::uint32_t slack) {
    std::uint64_t significand;
    std::memcpy(&significand, &v, sizeof significand);  // the x87 format: the significand first
    return (static_cast<std::uint32_t>(significand) & 0x7FFu) - (0x400u - slack) <= 2 * slack;
}

// The library's values, out of line, so that the usual path keeps its long doubles in
// registers.
[[gnu::noinline]] Extended LibraryLn(double x) { return std::log(Extended(x)); }
[[gnu::noinline]] Extended LibraryPower(double a, double b) { return std::exp(b * std::log(Extended(a))); }

}  // namespace

void ThrowOverflow() { throw OverflowFault(); }
void ThrowInvalidOperation() { throw InvalidOperationFault(); }

double IntPower(int n, double x) {
    if (std::isnan(x))
        return x;
    const std::uint32_t m = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    // Rounding is symmetric, so a negative base only decides the sign, by parity.
    double product = PositivePower(m, std::fabs(x));
    if (std::signbit(x) && (m & 1u))
        product = -product;
    if (n >= 0)
        return product;
    if (product == 0)
        throw ZeroDivideFault();
    return Round(1.0L / product);
}

std::int32_t Factorial(std::int32_t n) {
    std::int32_t result = 1;
    for (std::int32_t i = 2; i <= n; ++i)
        if (__builtin_mul_overflow(result, i, &result))
            throw IntegerOverflowFault();
    return result;
}

bool TryNearestInt32(double x, std::int32_t& n) {
    // nearbyint in the default rounding mode, ties to even, without the library call:
    // the power keeps long doubles around this test, which a call would spill. At 2^51
    // and beyond x has no fraction left that could round into the 32-bit range.
    constexpr double Shift = 0x1.8p52;
    const double r = std::fabs(x) < 0x1p51 ? (x + Shift) - Shift : x;
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        return false;
    n = static_cast<std::int32_t>(r);
    return true;
}

std::int32_t NearestInt32(double x) {
    std::int32_t n;
    if (!TryNearestInt32(x, n))
        ThrowInvalidOperation();
    return n;
}

const char* Power(double a, double b, bool zeroBasePowerIsZero, double& out) {
    const Extended absA = std::fabs(Extended(a));
    if (absA < Eps && b < 0)
        return messages::BadPowerBase;
    const std::int32_t n = NearestInt32(b);
    if (double(n) == b) {
        out = IntPower(n, a);
        return nullptr;
    }
    if (Extended(a) > Eps) {
        // The two sides' ln a differ by a unit in its last place and their products by up
        // to two of y = b ln a, so that e^y differs by up to 4 |y| + 1 units of its own:
        // from |y| = 204 on the slack covers every double. Below, e^y is a normal double.
        // The slack goes through double: the x87's own conversion to an integer would
        // switch its rounding mode, slowly, twice.
        const Extended y = Extended(b) * LnExtended(a);
        const double ay = std::fabs(static_cast<double>(y));
        Extended v;
        if (!(ay < 204)) [[unlikely]]
            v = LibraryPower(a, b);
        else if (NearMidpoint(v = ExpExtended(y), FunctionSlack + static_cast<std::uint32_t>(5 * ay))) [[unlikely]]
            v = LibraryPower(a, b);
        out = Round(v);
        return nullptr;
    }
    if (zeroBasePowerIsZero && absA < Eps) {
        out = 0;
        return nullptr;
    }
    return messages::BadPowerBase;
}

// At 2^63 and beyond the x87 gives up reducing the argument; the result is 0 there.
constexpr double TrigLimit = 9223372036854775808.0;

double Sin(double x) { return std::fabs(x) >= TrigLimit ? 0.0 : static_cast<double>(SinExtended(x)); }
double Cos(double x) { return std::fabs(x) >= TrigLimit ? 0.0 : static_cast<double>(CosExtended(x)); }

const char* Tan(double x, double& out) {
    Extended s = 0, c = 0;
    if (std::fabs(x) < TrigLimit)
        SinCosExtended(x, s, c);
    if (!(std::fabs(c) > Eps))
        return messages::UndefinedTangent;
    out = Round(s / c);
    return nullptr;
}

double Exp(double x) { return Round(ExpExtended(x)); }

const char* Ln(double x, double& out) {
    if (!(Extended(x) > Eps)) [[unlikely]]
        return messages::BadLogArgument;
    Extended v = LnExtended(x);  // |v| is 0 or a normal double
    if (NearMidpoint(v, FunctionSlack)) [[unlikely]]
        v = LibraryLn(x);
    out = Round(v);
    return nullptr;
}

namespace {
Extended ArcsinCore(double x) {
    const Extended e = x;
    return std::atan(e / std::sqrt(1.0L - e * e));
}
}  // namespace

const char* Arcsin(double x, double& out) {
    if (std::fabs(x) < 1)
        out = Round(ArcsinCore(x));
    else if (x == -1)
        out = Round(-PiExtended / 2);
    else if (x == 1)
        out = Round(PiExtended / 2);
    else
        return messages::BadArcsinArgument;
    return nullptr;
}

const char* Arccos(double x, double& out) {
    if (std::fabs(x) < 1)
        out = Round(PiExtended / 2 - ArcsinCore(x));
    else if (x == -1)
        out = Round(PiExtended);
    else if (x == 1)
        out = 0;
    else
        return messages::BadArccosArgument;
    return nullptr;
}

const char* Fa(double x, double& out) {
    if (x < 0)
        return messages::BadFactorialArgument;
    const std::int32_t n = NearestInt32(x);
    if (double(n) != x)
        return messages::BadFactorialArgument;
    out = Factorial(n);
    return nullptr;
}

double Trunc(double x) {
    if (!(x > -2147483649.0 && x < 2147483648.0))
        ThrowInvalidOperation();
    std::int64_t whole = static_cast<std::int64_t>(x);
    if (x < 0)
        --whole;  // deliberately one below for negative whole numbers too: -3 gives -4
    if (whole < std::numeric_limits<std::int32_t>::min())
        throw IntegerOverflowFault();
    return double(whole);
}

}  // namespace graph2d
