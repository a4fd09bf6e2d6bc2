// The formulas' elementary functions. Each elementary step yields its exact value
// rounded to Extended, the formula goes on in Extended, and the result is rounded
// to a double: the same double on every processor. The fast routines come within a unit
// in the last place of Extended; where that leaves the double open (near a midpoint
// between two doubles) quadruple precision decides.

#include "graph2d/engine/Arithmetic.h"
#include "graph2d/engine/elementary/Exponential.h"
#include "graph2d/engine/elementary/Logarithm.h"
#include "graph2d/engine/elementary/Quadruple.h"
#include "graph2d/engine/elementary/Rounding.h"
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

double Sin(double x) {
    if (std::fabs(x) >= TrigLimit) return 0.0;
    Extended v = SinExtended(x);
    if (Undecided(v, FunctionSlack)) [[unlikely]]
        v = elementary::SinQuad(x);
    return static_cast<double>(v);
}

double Cos(double x) {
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

const char* Tan(double x, double& out) {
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

double Exp(double x) {
    Extended v = ExpExtended(x);
    if (Undecided(v, FunctionSlack)) [[unlikely]]
        v = elementary::ExpQuad(x);
    return Round(v);
}

const char* Ln(double x, double& out) {
    if (!(Extended(x) > Eps)) [[unlikely]]
        return messages::BadLogArgument;
    Extended v = LnExtended(x);
    if (Undecided(v, FunctionSlack)) [[unlikely]]
        v = elementary::LnQuad(x);
    out = Round(v);
    return nullptr;
}

}  // namespace graph2d
