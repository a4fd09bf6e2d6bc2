// The formulas' sine, cosine and tangent. Each elementary step yields its exact value
// rounded to Extended, the formula goes on in Extended, and the result is rounded
// to a double: the same double on every processor. First the double-double pairs
// (TrigPair.h), which answer where their bound proves the double; else the Extended
// routines, which come within a unit in the last place of Extended, and where that
// leaves the double open (near a midpoint between two doubles) quadruple precision.

#include "graph2d/engine/Arithmetic.h"
#include "graph2d/engine/elementary/Quadruple.h"
#include "graph2d/engine/elementary/Rounding.h"
#include "graph2d/engine/elementary/TrigPair.h"
#include "graph2d/engine/elementary/Trigonometry.h"

namespace graph2d {

namespace {

using elementary::Undecided;

using elementary::FunctionSlack;

// The tangent's quotient adds the errors of sine and cosine and two roundings: 3.6.
constexpr Extended TangentSlack = 4;

// At 2^63 and beyond the result is 0, as the x87 gives up reducing the argument there.
constexpr double TrigLimit = 9223372036854775808.0;

}  // namespace

// Out of line, so that the pairs' path keeps its registers and stays short.
[[gnu::noinline]] double SinByExtended(double x) {
    if (std::fabs(x) >= TrigLimit) return 0.0;
    Extended v = SinExtended(x);
    if (Undecided(v, FunctionSlack)) [[unlikely]]
        v = elementary::SinQuad(x);
    return static_cast<double>(v);
}

[[gnu::noinline]] double CosByExtended(double x) {
    if (std::fabs(x) >= TrigLimit) return 0.0;
    Extended v = CosExtended(x);
    if (Undecided(v, FunctionSlack)) [[unlikely]]
        v = elementary::CosQuad(x);
    return static_cast<double>(v);
}

namespace {

// The tangent from the exact sine and cosine rounded to Extended. Out of line, and
// with its own values, so that the fast path keeps its own in registers.
[[gnu::noinline]] const char* TanQuad(double x, double& out) {
    Extended s = 0, c = 0;
    if (std::fabs(x) < TrigLimit) elementary::SinCosQuad(x, s, c);
    if (!(Fabs(c) > Eps)) return messages::UndefinedTangent;
    out = Round(s / c);
    return nullptr;
}

}  // namespace

[[gnu::noinline]] const char* TanByExtended(double x, double& out) {
    if (!(std::fabs(x) < elementary::TrigReductionLimit)) [[unlikely]]
        return TanQuad(x, out);
    Extended s, c;
    SinCosExtended(x, s, c);
    // Near Eps the cosine's last unit decides whether there is a tangent at all.
    if (!(Fabs(c) > 2 * Eps)) [[unlikely]]
        return TanQuad(x, out);
    const Extended q = s / c;
    if (Undecided(q, TangentSlack)) [[unlikely]]
        return TanQuad(x, out);
    out = Round(q);
    return nullptr;
}

#if PLANE_FUSED_PAIRS
namespace elementary {

[[gnu::target("fma")]] bool TrySinOrCosFused(double x, unsigned quarterTurns, double& out) {
    return TrySinOrCosPair<true>(x, quarterTurns, out);
}

[[gnu::target("fma")]] bool TryTanFused(double x, double& out) { return TryTanPair<true>(x, out); }

}  // namespace elementary
#endif

TAnswer TanAnswerByExtended(double x) {
    return AnswerOf([x](double& out) { return TanByExtended(x, out); });
}

// The pairs, and where they leave the double open (NaN, infinities, beyond their range,
// 0 and the tiny arguments, near midpoints) the Extended way.
double Sin(double x) {
    double out;
    return elementary::TrySin(x, out) ? out : SinByExtended(x);
}

double Cos(double x) {
    double out;
    return elementary::TryCos(x, out) ? out : CosByExtended(x);
}

const char* Tan(double x, double& out) {
    if (elementary::TryTan(x, out)) [[likely]]
        return nullptr;
    return TanByExtended(x, out);
}

}  // namespace graph2d
