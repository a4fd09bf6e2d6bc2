// e^x, ln x and the general power a ^ b. Each elementary step yields its exact value
// rounded to Extended and the result is rounded to a double, as in Functions.cpp. The
// power takes whole exponents by repeated multiplication, the others as
// e^(b ln a) with ln a and the product rounded to Extended, as each step's exact
// value would be. Each first tries its pair of doubles (ExpLnPair.h), which answers
// only where it proves that double; the Extended routes decide the rest.

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "graph2d/engine/Arithmetic.h"
#include "graph2d/engine/elementary/ExpLnPair.h"
#include "graph2d/engine/elementary/Exponential.h"
#include "graph2d/engine/elementary/Logarithm.h"
#include "graph2d/engine/elementary/Quadruple.h"
#include "graph2d/engine/elementary/Rounding.h"

namespace graph2d {

namespace {

// Our ln a lies within 1.01 units in its last place of the exact one rounded, so that
// the products with b, y = b ln a, differ by up to 2.01 |y| 2^-63 with their roundings,
// and e^y by as many times itself, 1.01 times 2^-63 more with our exp's error and the
// rounding of the exact one. From |y| = 400 on that slack covers every double; below,
// e^y is a normal double.
constexpr Extended FastPowerLimit = 400;

// With ln a from quadruple precision y is exact, and only our exp's error is left.
[[gnu::noinline]] Extended DecidedPower(double a, double b) {
    const Extended y = Extended(b) * elementary::LnQuad(a);
    if (Fabs(y) < FastPowerLimit) {
        const Extended v = ExpExtended(y);
        if (!elementary::Undecided(v, elementary::FunctionSlack)) return v;
    }
    return elementary::ExpQuad(y);
}

// e^(b ln a) for a > Eps, in Extended. Out of line: the pairs' fallback.
[[gnu::noinline]] Extended PositiveBasePower(double a, double b) {
    const Extended y = Extended(b) * LnExtended(a);
    const Extended ay = Fabs(y);
    if (!(ay < FastPowerLimit)) [[unlikely]]
        return DecidedPower(a, b);
    const Extended v = ExpExtended(y);
    if (elementary::Undecided(v, 1.5 + 2.5 * ay)) [[unlikely]]
        return DecidedPower(a, b);
    return v;
}

// e^(b ln a) for a > Eps and b not whole, rounded to a double.
template <bool Fused>
[[gnu::always_inline]] inline double PositivePowerPair(double a, double b) {
    if (double out; elementary::TryPowerPair<Fused>(a, b, out)) [[likely]]
        return out;
    return Round(PositiveBasePower(a, b));
}

// The same into out, answering no message, so that the power's rules end in a jump to it.
const char* PositivePowerPlain(double a, double b, double& out) {
    out = PositivePowerPair<false>(a, b);
    return nullptr;
}

#if PLANE_FUSED_PAIRS
[[gnu::target("fma")]] const char* PositivePowerFused(double a, double b, double& out) {
    out = PositivePowerPair<true>(a, b);
    return nullptr;
}
#endif

const char* PositivePower(double a, double b, double& out) {
#if PLANE_FUSED_PAIRS
    if (elementary::UseFusedPairs) return PositivePowerFused(a, b, out);
#endif
    return PositivePowerPlain(a, b, out);
}

}  // namespace

double ExpByExtended(double x) {
    Extended v = ExpExtended(x);
    if (elementary::Undecided(v, elementary::FunctionSlack)) [[unlikely]]
        v = elementary::ExpQuad(x);
    return Round(v);
}

const char* LnByExtended(double x, double& out) {
    if (!(Extended(x) > Eps)) [[unlikely]]
        return messages::BadLogArgument;
    Extended v = LnExtended(x);
    if (elementary::Undecided(v, elementary::FunctionSlack)) [[unlikely]]
        v = elementary::LnQuad(x);
    out = Round(v);
    return nullptr;
}

// Between them e^x lies within 2^-968 .. 2^1022, where Decides takes every double, so the
// pair decides alike before its scaling, which is then exact; below, the Extended route.
constexpr double ExpPairLowest = -671;

namespace {

template <bool Fused>
[[gnu::always_inline]] inline double ExpOfPair(double x) {
    using namespace elementary;
    if (x > ExpPairLowest && x < ExpPairLimit) [[likely]] {
        const TScaledPair v = ExpPairUnscaled<Fused>(x, 0);
        if (Decides(v.Hi, v.Lo, v.Hi * ExpPairError)) [[likely]]
            return v.Hi * v.Scale;
    }
    return ExpByExtended(x);
}

[[gnu::noinline]] TAnswer LnAnswerByExtended(double x) {
    return AnswerOf([x](double& out) { return LnByExtended(x, out); });
}

template <bool Fused>
[[gnu::always_inline]] inline TAnswer LnOfPair(double x) {
    using namespace elementary;
    // x > Eps, NaN failing it.
    if (!(x >= EpsAbove)) [[unlikely]]
        return {messages::BadLogArgument, 0};
    if (x <= DBL_MAX) [[likely]] {
        const TPair v = LnPair<Fused>(x);
        if (Decides(v.Hi, v.Lo, std::fabs(v.Hi) * LnPairError)) [[likely]]
            return {nullptr, v.Hi};
    }
    return LnAnswerByExtended(x);
}

}  // namespace

#if PLANE_FUSED_PAIRS
[[gnu::target("fma")]] double ExpFused(double x) { return ExpOfPair<true>(x); }
[[gnu::target("fma")]] TAnswer LnFused(double x) { return LnOfPair<true>(x); }
#endif

double Exp(double x) {
#if PLANE_FUSED_PAIRS
    if (elementary::UseFusedPairs) return ExpFused(x);
#endif
    return ExpOfPair<false>(x);
}

const char* Ln(double x, double& out) {
#if PLANE_FUSED_PAIRS
    return Answer(elementary::UseFusedPairs ? LnFused(x) : LnOfPair<false>(x), out);
#else
    return Answer(LnOfPair<false>(x), out);
#endif
}

namespace {

// The power's rules past the common case below, out of line so that the common case
// saves no registers.
template <class TPositive>
[[gnu::noinline]] const char* OtherPowerRules(double a, double b, bool zeroBasePowerIsZero, double& out,
                                              TPositive positive) {
    const bool nearZero = BelowEps(a);
    if (nearZero && b < 0) return messages::BadPowerBase;
    const std::int32_t n = NearestInt32(b);
    if (double(n) == b) {
        out = IntPower(n, a);
        return nullptr;
    }
    if (a >= EpsAbove) return positive(a, b, out);
    if (zeroBasePowerIsZero && nearZero) {
        out = 0;
        return nullptr;
    }
    return messages::BadPowerBase;
}

// The power's rules, with e^(b ln a) into out from `positive`; |a| < Eps and a > Eps in
// doubles.
template <class TPositive>
[[gnu::always_inline]] inline const char* PowerRules(double a, double b, bool zeroBasePowerIsZero, double& out,
                                                     TPositive positive) {
    if (CommonPower(a, b)) [[likely]]
        return positive(a, b, out);
    return OtherPowerRules(a, b, zeroBasePowerIsZero, out, positive);
}

}  // namespace

const char* PowerByExtended(double a, double b, bool zeroBasePowerIsZero, double& out) {
    return PowerRules(a, b, zeroBasePowerIsZero, out, [](double a, double b, double& out) -> const char* {
        out = Round(PositiveBasePower(a, b));
        return nullptr;
    });
}

const char* Power(double a, double b, bool zeroBasePowerIsZero, double& out) {
    return PowerRules(a, b, zeroBasePowerIsZero, out, PositivePower);
}

#if PLANE_FUSED_PAIRS
TAnswer PowerPastFusedPair(double a, double b, bool zeroBasePowerIsZero) {
    if (CommonPower(a, b)) return {nullptr, Round(PositiveBasePower(a, b))};
    return AnswerOf([=](double& out) { return OtherPowerRules(a, b, zeroBasePowerIsZero, out, PositivePowerFused); });
}
#endif

}  // namespace graph2d
