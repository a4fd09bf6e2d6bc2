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

inline double Add(double a, double b) { return Round(Extended(a) + b); }
inline double Subtract(double a, double b) { return Round(Extended(a) - b); }
inline double Multiply(double a, double b) { return Round(Extended(a) * b); }
inline double Negate(double a) { return -a; }

// a / b for a divisor already known to pass the test of Divide.
inline double Quotient(double a, double b) { return Round(Extended(a) / b); }

inline const char* Divide(double a, double b, double& out) {
    if (Fabs(Extended(b)) < Eps) [[unlikely]]
        return messages::DivisionByZero;
    out = Quotient(a, b);
    return nullptr;
}

// Repeated multiplication, |n| times, each product rounded; 1 / product for negative n.
// Beyond 2^20 multiplications the rest of the power is taken at once.
double IntPower(int n, double x);

// n! in 32-bit signed arithmetic; 13! and beyond is an IntegerOverflowFault.
std::int32_t Factorial(std::int32_t n);

// The nearest 32-bit integer of x, halves to even; false when there is none.
bool TryNearestInt32(double x, std::int32_t& n);
// The same, with the invalid-operation fault when there is none.
std::int32_t NearestInt32(double x);

// The general power a ^ b with its rules for a base near zero.
const char* Power(double a, double b, bool zeroBasePowerIsZero, double& out);

// a ^ n for an exponent known to be whole: the general rule minus the whole-number test.
inline const char* PowerInt(double a, std::int32_t n, double& out) {
    if (n < 0 && Fabs(Extended(a)) < Eps) [[unlikely]]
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
