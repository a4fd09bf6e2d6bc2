#pragma once
// The arithmetic of formulas: every operation works in Extended (the x87 format, with
// a 64-bit significand) and its result is rounded to a double before anyone sees it.
// A result beyond the range of a double is a fault; one too small quietly becomes the
// nearest double. Operations with a restricted domain answer a message (nullptr when
// the operands are fine) so that each evaluator decides what to do with it.
// Both evaluators and the hand-written benchmark baseline use exactly these.

#include <cmath>
#include <cstdint>

#include "graph2d/engine/Messages.h"
#include "graph2d/engine/elementary/DoubleDouble.h"
#include "graph2d/engine/elementary/Extended.h"

namespace graph2d {

// 1e-15 rounded to Extended: the quotient is that rounding.
inline constexpr Extended Eps = Extended(1) / 1e15;
inline constexpr double PiDouble = 3.141592653589793;
// pi rounded to Extended.
inline constexpr Extended PiExtended = MakeExtended(0xC90FDAA22168C235, -62);

[[noreturn]] void ThrowOverflow();
[[noreturn]] void ThrowInvalidOperation();

inline double Round(Extended r) {
    const double d = static_cast<double>(r);
    if (std::isinf(d)) [[unlikely]]
        ThrowOverflow();
    return d;
}

// The first double above Eps, which is no double: |b| < Eps exactly where |b| is below it,
// a test in double that needs no Extended.
inline constexpr double EpsAbove = 0x1.203af9ee75616p-50;

// |v| < Eps: a divisor that divides by zero, a base too near zero for a negative power.
[[gnu::always_inline]] inline bool BelowEps(double v) { return std::fabs(v) < EpsAbove; }

// The power's common case: a base above Eps with an exponent that has a fraction and
// lies below 2^31 - 1 in magnitude, whose nearest whole number NearestInt32 would find
// in range and unequal to it, goes straight to e^(b ln a).
[[gnu::always_inline]] inline bool CommonPower(double a, double b) {
    using elementary::RoundingShift;
    return std::fabs(b) < 2147483647.0 && (b + RoundingShift) - RoundingShift != b && a >= EpsAbove;
}

// The operations rounded through Extended, as the x87 does them.
[[gnu::always_inline]] inline double AddExtended(double a, double b) { return Round(Extended(a) + b); }
[[gnu::always_inline]] inline double SubtractExtended(double a, double b) { return Round(Extended(a) - b); }
[[gnu::always_inline]] inline double MultiplyExtended(double a, double b) { return Round(Extended(a) * b); }
[[gnu::always_inline]] inline double QuotientExtended(double a, double b) { return Round(Extended(a) / b); }
// Out of line, for the pairs below to fall back on: they keep no Extended values then.
double AddOutOfLine(double a, double b);
double SubtractOutOfLine(double a, double b);
double MultiplyOutOfLine(double a, double b);
double QuotientOutOfLine(double a, double b);

// The same in plain double arithmetic: each result first exactly as a pair of doubles,
// the rounded result and its error, and kept where the error proves that rounding
// through Extended gives the same double; false where the pair leaves the double open
// (a result near a midpoint, zero, beyond the normal doubles, infinite or NaN). Where
// Extended is the x87's own type its four operations are faster than the proof; where
// it is the software type the pairs spare it nearly every time.
template <bool Fused = false>
[[gnu::always_inline]] inline bool TryAddPair(double a, double b, double& out) {
    const elementary::TPair s = elementary::TwoSum(a, b);
    out = s.Hi;
    return elementary::DecidesExactPair<Fused>(s.Hi, s.Lo);
}

template <bool Fused = false>
[[gnu::always_inline]] inline bool TrySubtractPair(double a, double b, double& out) {
    return TryAddPair<Fused>(a, -b, out);
}

// A product's error is exact from 2^-968 on: below, the fused test, which holds at any
// magnitude, could take a rounded one (DecidesExact itself refuses every hi below 2^-969).
inline constexpr double ExactProductLowest = 0x1p-968;

template <bool Fused = false>
[[gnu::always_inline]] inline bool TryMultiplyPair(double a, double b, double& out) {
    const elementary::TPair p = elementary::ExactProduct<Fused>(a, b);
    out = p.Hi;
    return (!Fused || std::fabs(p.Hi) >= ExactProductLowest) && elementary::DecidesExactPair<Fused>(p.Hi, p.Lo);
}

// An operation by its pair, and where the pair leaves the double open by `Otherwise`.
template <bool (*Pair)(double, double, double&), double (*Otherwise)(double, double)>
[[gnu::always_inline]] inline double PairOr(double a, double b) {
    if (double out; Pair(a, b, out)) [[likely]]
        return out;
    return Otherwise(a, b);
}

// The remainder a - q b is a double, exact as the difference of the pair q b, so the
// exact quotient is q + r / b. Below 2^-960 the pair's error could fall under the normal
// doubles.
template <bool Fused = false>
[[gnu::always_inline]] inline bool TryQuotientPair(double a, double b, double& out) {
    const double q = a / b;
    const elementary::TPair p = elementary::ExactProduct<Fused>(q, b);
    out = q;
    return std::fabs(a) >= 0x1p-960 && elementary::DecidesQuotient(q, (a - p.Hi) - p.Lo, b);
}

#if defined(PLANE_SOFT_EXTENDED)
inline double Add(double a, double b) { return PairOr<TryAddPair<false>, AddOutOfLine>(a, b); }
inline double Subtract(double a, double b) { return PairOr<TrySubtractPair<false>, SubtractOutOfLine>(a, b); }
inline double Multiply(double a, double b) { return PairOr<TryMultiplyPair<false>, MultiplyOutOfLine>(a, b); }
// a / b for a divisor already known to pass the test of Divide.
inline double Quotient(double a, double b) { return PairOr<TryQuotientPair<false>, QuotientOutOfLine>(a, b); }
#else
inline double Add(double a, double b) { return AddExtended(a, b); }
inline double Subtract(double a, double b) { return SubtractExtended(a, b); }
inline double Multiply(double a, double b) { return MultiplyExtended(a, b); }
// a / b for a divisor already known to pass the test of Divide.
inline double Quotient(double a, double b) { return QuotientExtended(a, b); }
#endif

inline double Negate(double a) { return -a; }

// The same rounding without the test for an overflow, which stays an infinity: for a
// chain of sums, differences, products and quotients by a constant that tests only its
// end. An infinity among them leaves the end infinite or NaN (no such operation makes an
// infinity finite), and the chain is then taken again with the tests. The software
// Extended tests as it goes.
#if defined(PLANE_SOFT_EXTENDED)
inline double AddUntested(double a, double b) { return Add(a, b); }
inline double SubtractUntested(double a, double b) { return Subtract(a, b); }
inline double MultiplyUntested(double a, double b) { return Multiply(a, b); }
inline double QuotientUntested(double a, double b) { return Quotient(a, b); }
#else
inline double AddUntested(double a, double b) { return static_cast<double>(Extended(a) + b); }
inline double SubtractUntested(double a, double b) { return static_cast<double>(Extended(a) - b); }
inline double MultiplyUntested(double a, double b) { return static_cast<double>(Extended(a) * b); }
inline double QuotientUntested(double a, double b) { return static_cast<double>(Extended(a) / b); }
#endif

inline const char* Divide(double a, double b, double& out) {
    if (BelowEps(b)) [[unlikely]]
        return messages::DivisionByZero;
    out = Quotient(a, b);
    return nullptr;
}

// The four operations and their untested forms in the pairs' form (elementary::Mad): the
// ones above, or fused, first their pairs with exact products in two operations, the
// result then waiting on no trip through the x87's memory, and the ones above where a
// pair leaves the double open. Fused only inside functions built for FMA.
template <bool Fused, bool Tested, bool (*Pair)(double, double, double&), double (*Checked)(double, double),
          double (*Unchecked)(double, double)>
[[gnu::always_inline]] inline double InForm(double a, double b) {
    constexpr auto otherwise = Tested ? Checked : Unchecked;
    if constexpr (Fused)
        return PairOr<Pair, otherwise>(a, b);
    else
        return otherwise(a, b);
}

template <bool Fused, bool Tested = true>
[[gnu::always_inline]] inline double Add(double a, double b) {
    return InForm<Fused, Tested, TryAddPair<Fused>, Add, AddUntested>(a, b);
}

template <bool Fused, bool Tested = true>
[[gnu::always_inline]] inline double Subtract(double a, double b) {
    return InForm<Fused, Tested, TrySubtractPair<Fused>, Subtract, SubtractUntested>(a, b);
}

template <bool Fused, bool Tested = true>
[[gnu::always_inline]] inline double Multiply(double a, double b) {
    return InForm<Fused, Tested, TryMultiplyPair<Fused>, Multiply, MultiplyUntested>(a, b);
}

template <bool Fused, bool Tested = true>
[[gnu::always_inline]] inline double Quotient(double a, double b) {
    return InForm<Fused, Tested, TryQuotientPair<Fused>, Quotient, QuotientUntested>(a, b);
}

template <bool Fused>
[[gnu::always_inline]] inline const char* Divide(double a, double b, double& out) {
    if (BelowEps(b)) [[unlikely]]
        return messages::DivisionByZero;
    out = Quotient<Fused>(a, b);
    return nullptr;
}

// Repeated multiplication, |n| times, each product rounded; 1 / product for negative n.
// Beyond 2^20 multiplications the rest of the power is taken at once.
double IntPower(int n, double x);

// n! in 32-bit signed arithmetic; 13! and beyond is an IntegerOverflowFault.
std::int32_t Factorial(std::int32_t n);

// The nearest 32-bit integer of x, halves to even; false when there is none.
bool TryNearestInt32(double x, std::int32_t& n);
// Whether x is a whole number within the 32-bit range, n then.
inline bool WholeNumber(double x, std::int32_t& n) { return TryNearestInt32(x, n) && n == x; }
// The same, with the invalid-operation fault when there is none.
std::int32_t NearestInt32(double x);

// The general power a ^ b with its rules for a base near zero.
const char* Power(double a, double b, bool zeroBasePowerIsZero, double& out);

// a ^ n for an exponent known to be whole: the general rule minus the whole-number test.
inline const char* PowerInt(double a, std::int32_t n, double& out) {
    if (n < 0 && BelowEps(a)) [[unlikely]]
        return messages::BadPowerBase;
    out = IntPower(n, a);
    return nullptr;
}

// IntPower(2, a) and IntPower(3, a): the first multiplication, by 1, is exact.
inline double Square(double a) { return Multiply(a, a); }
inline double Cube(double a) { return Multiply(Multiply(a, a), a); }

double Sin(double x);
double Cos(double x);
double Exp(double x);
double Arctan(double x);
inline double Sqr(double x) { return Multiply(x, x); }
inline double Abs(double x) { return std::fabs(x); }

const char* Ln(double x, double& out);

// A value, or the message that stands for it, returned in registers: its caller keeps no
// local whose address a function out of line takes.
struct TAnswer {
    const char* Message;
    double Value;
};

// The answer of a function that writes its value into out and answers its message.
template <class TFunction>
[[gnu::always_inline]] inline TAnswer AnswerOf(TFunction function) {
    TAnswer v{nullptr, 0};
    v.Message = function(v.Value);
    return v;
}

// An answer's value into out, where it is no message.
[[gnu::always_inline]] inline const char* Answer(TAnswer v, double& out) {
    if (!v.Message) [[likely]]
        out = v.Value;
    return v.Message;
}

#if PLANE_FUSED_PAIRS
// Exp and Ln in the pairs' fused form, whatever UseFusedPairs says: for callers built for
// FMA. The power where the caller's fused pair has left the common case (CommonPower,
// elementary::TryPowerPair) open: there by the Extended route, the other rules as Power.
double ExpFused(double x);
TAnswer LnFused(double x);
TAnswer PowerPastFusedPair(double a, double b, bool zeroBasePowerIsZero);
#endif

// The tangent by the Extended routines (TanByExtended) as an answer.
TAnswer TanAnswerByExtended(double x);

inline const char* Sqrt(double x, double& out) {
    if (x < 0) [[unlikely]]
        return messages::NegativeSqrtArgument;
    out = Round(Sqrt(Extended(x)));
    return nullptr;
}

const char* Tan(double x, double& out);
const char* Arcsin(double x, double& out);
const char* Arccos(double x, double& out);
const char* Fa(double x, double& out);
double Trunc(double x);

}  // namespace graph2d
