#pragma once
// The elementary functions against quadruple precision (libquadmath, software
// arithmetic, so the same on every processor): our Extended routines against the
// exact values, and the engine's doubles against the reference, in which each
// elementary step is its exact value rounded to Extended. The engine tests run a
// sample of these arguments; bench/elementary_accuracy runs them in full. Without
// libquadmath (the web build) only the agreement with the reference is measured.

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "graph2d/engine/Engine.h"
#include "graph2d/engine/elementary/Exponential.h"
#include "graph2d/engine/elementary/Logarithm.h"
#include "graph2d/engine/elementary/Trigonometry.h"
#include "tests/graph2d/engine/ExactlyRounded.h"
#include "tests/graph2d/engine/Outcome.h"

namespace graph2d::testing {

// Where random arguments come from: uniform in [Low, High], or with a uniform binary
// exponent between those of Low > 0 and High, and then a random sign if Signed.
struct TRange {
    double Low, High;
    bool Geometric = false;
    bool Signed = false;
};

// A uniform double in [0, 1): the generator's top 53 bits. The standard fixes
// mt19937_64's sequence but not that of its distributions.
inline double Unit(std::mt19937_64& random) { return static_cast<double>(random() >> 11) * 0x1p-53; }

inline double Uniform(double low, double high, std::mt19937_64& random) { return low + (high - low) * Unit(random); }

// Geometric: a whole binary exponent drawn uniformly, then a uniform significand, until
// the number lies in the range; only exact operations, no library function.
inline double Draw(const TRange& range, std::mt19937_64& random) {
    if (!range.Geometric) return std::fmin(Uniform(range.Low, range.High, random), range.High);
    const int low = std::ilogb(range.Low), high = std::ilogb(range.High);
    double x;
    do x = std::ldexp(1 + Unit(random), low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1)));
    while (x < range.Low || x > range.High);
    return range.Signed && (random() & 1) ? -x : x;
}

// The engine's outcome of one operation: a value, a message or a fault.
template <class F>
TOutcome OutcomeOf(F operation) {
    return Outcome([&](std::string& message) {
        double out = 0;
        if (const char* m = operation(out)) message = m;
        return out;
    });
}

// The engine, and the reference: each step's exact value rounded to Extended, then the
// formula's arithmetic in the reference's own, then rounded to double.
inline TOutcome EngineSin(double x) {
    return OutcomeOf([&](double& o) { return o = Sin(x), nullptr; });
}
inline TOutcome EngineCos(double x) {
    return OutcomeOf([&](double& o) { return o = Cos(x), nullptr; });
}
inline TOutcome EngineTan(double x) {
    return OutcomeOf([&](double& o) { return Tan(x, o); });
}
inline TOutcome EngineExp(double x) {
    return OutcomeOf([&](double& o) { return o = Exp(x), nullptr; });
}
inline TOutcome EngineLn(double x) {
    return OutcomeOf([&](double& o) { return Ln(x, o); });
}

inline bool Reduced(double x) { return std::fabs(x) < 0x1p63; }

inline TOutcome ReferenceSin(double x) {
    return OutcomeOf([&](double& o) { return o = Reduced(x) ? double(RoundedSin(x)) : 0.0, nullptr; });
}

inline TOutcome ReferenceCos(double x) {
    return OutcomeOf([&](double& o) { return o = Reduced(x) ? double(RoundedCos(x)) : 0.0, nullptr; });
}

inline TOutcome ReferenceExp(double x) {
    return OutcomeOf([&](double& o) { return o = RoundReal(RoundedExp(x)), nullptr; });
}

inline TOutcome ReferenceTan(double x) {
    return OutcomeOf([&](double& o) -> const char* {
        const TReal s = Reduced(x) ? RoundedSin(x) : TReal(0), c = Reduced(x) ? RoundedCos(x) : TReal(0);
        if (!(reference::Fabs(c) > ReferenceEps)) return messages::UndefinedTangent;
        o = RoundReal(s / c);
        return nullptr;
    });
}

inline TOutcome ReferenceLn(double x) {
    return OutcomeOf([&](double& o) -> const char* {
        if (!(TReal(x) > ReferenceEps)) return messages::BadLogArgument;
        o = RoundReal(RoundedLn(x));
        return nullptr;
    });
}

// The power where it takes e^(b ln a): a above Eps and b not whole.
inline TOutcome ReferencePower(double a, double b) {
    return OutcomeOf([&](double& o) {
        const TReal y = TReal(b) * RoundedLn(a);
        return o = RoundReal(RoundedExp(y)), nullptr;
    });
}

inline TOutcome EnginePower(double a, double b) {
    return OutcomeOf([&](double& o) { return Power(a, b, false, o); });
}

// arctan x; arcsin x = arctan(x / sqrt(1 - x^2)); arccos x = pi/2 - arcsin x.
inline TOutcome ReferenceArctan(double x) {
    return OutcomeOf([&](double& o) { return o = RoundReal(RoundedArctan(x)), nullptr; });
}

inline TOutcome ReferenceArc(double x, bool cosine) {
    return OutcomeOf([&](double& o) -> const char* {
        if (!(std::fabs(x) < 1)) return cosine ? messages::BadArccosArgument : messages::BadArcsinArgument;
        const TReal e = x;
        const TReal arcsin = RoundedArctan(e / reference::Sqrt(1 - e * e));
        o = RoundReal(cosine ? ReferencePi / 2 - arcsin : arcsin);
        return nullptr;
    });
}

#if PLANE_REFERENCE_IS_THE_X87
using TExact = __float128;
#else
using TExact = void;  // no exact values without libquadmath
#endif

// One function of one argument: its Extended routine, where that hands the argument
// to quadruple precision, the exact value, and the engine's outcome and the reference.
struct TElementary {
    const char* Name;
    TReal (*Ours)(double);
    bool (*Delegated)(double);
    TExact (*Exact)(double);
    TOutcome (*Engine)(double);
    TOutcome (*Reference)(double);
    std::vector<TRange> Ranges;
    std::vector<double> Edges;
};

// Doubles nearest a multiple of pi/2 in their binade (r down to 2^-60.5), multiples
// of pi/2 as doubles, and the ends of the reduction and of the 2^63 rule.
inline std::vector<double> TrigEdges() {
    std::vector<double> v = {0.0,
                             -0.0,
                             5e-324,
                             -1e-310,
                             1e-300,
                             -1e-20,
                             1e-8,
                             0.7853981633974483,
                             0.7853981633974484,
                             45.553093477052,
                             91.106186954104,
                             364.424747816416,
                             11661.591930125313,
                             46066.74387591393,
                             321307.9594422229,
                             642615.9188844458,
                             1048576.0,
                             0x1p63,
                             -0x1p63,
                             1e300};
    for (int k = 1; k <= 64; ++k) v.push_back(k * 1.5707963267948966);
    for (int k = 667500; k <= 667600; ++k)
        v.push_back(k * 1.5707963267948966);  // across 2^20, where quadruple precision takes over
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i)
        v.insert(v.end(), {std::nextafter(v[i], -INFINITY), std::nextafter(v[i], INFINITY)});
    return v;
}

// Zero, table points, the end of the reduction at 708 and the double's overflow and
// underflow: past 709.78 a fault, below -745.13 zero.
inline std::vector<double> ExpEdges() {
    std::vector<double> v = {0.0,
                             -0.0,
                             1e-300,
                             -1e-20,
                             1,
                             -1,
                             0.0027076061740622863,
                             -0.0027076061740622863,
                             707.9999999999999,
                             708,
                             -708,
                             709,
                             709.782712893384,
                             709.7827128933841,
                             710,
                             -707.9999999999999,
                             -745.1332191019411,
                             -745.1332191019412,
                             -746,
                             1e10,
                             -1e10};
    for (int k = -40; k <= 40; ++k) v.push_back(k * 0.005415212348111709);  // k ln 2 / 128, the table's own points
    return v;
}

// Around 1 and the powers of two, the buckets' boundaries, Eps and the largest double.
inline std::vector<double> LnEdges() {
    std::vector<double> v = {1e-15, 9.999999999999999e-16, 1, 0.5, 2, 1.7976931348623157e308};
    for (int k = 1; k <= 16; ++k)
        v.insert(v.end(),
                 {1 + k * 0x1p-52, 1 - k * 0x1p-53, std::ldexp(1.0, k - 8) + 1, std::ldexp(1.0, 40 * k - 320)});
    for (int i = 0; i < 128; ++i) {
        const double boundary = 1 + (2 * i + 1) / 256.0;
        v.insert(v.end(), {boundary, std::nextafter(boundary, 0.0), boundary / 2, std::nextafter(boundary / 2, 0.0)});
    }
    return v;
}

// Our Extended routines, and where they hand the argument to quadruple precision.
inline TReal OurSin(double x) { return reference::ToReal(SinExtended(x)); }
inline TReal OurCos(double x) { return reference::ToReal(CosExtended(x)); }
inline TReal OurExp(double x) { return reference::ToReal(ExpExtended(x)); }
inline TReal OurLn(double x) { return reference::ToReal(LnExtended(x)); }

inline TReal OurTan(double x) {
    Extended s, c;
    SinCosExtended(x, s, c);
    return reference::ToReal(s / c);
}

inline bool TrigDelegated(double x) { return !(std::fabs(x) < elementary::TrigReductionLimit); }
inline bool ExpDelegated(double x) { return !(std::fabs(x) < elementary::ExpReductionLimit); }
inline bool LnDelegated(double) { return false; }  // only below the normal doubles, which lie below Eps

#if PLANE_REFERENCE_IS_THE_X87
inline __float128 ExactSin(double x) { return sinq(x); }
inline __float128 ExactCos(double x) { return cosq(x); }
inline __float128 ExactTan(double x) { return tanq(x); }
inline __float128 ExactExp(double x) { return expq(x); }
inline __float128 ExactLn(double x) { return logq(x); }
#else
inline void ExactSin(double) {}
inline void ExactCos(double) {}
inline void ExactTan(double) {}
inline void ExactExp(double) {}
inline void ExactLn(double) {}
#endif

inline const std::vector<TElementary>& Elementaries() {
    const std::vector<TRange> trig = {{-0.7853981633974483, 0.7853981633974483},
                                      {-10, 10},
                                      {-1000, 1000},
                                      {-1048576, 1048576},
                                      {1e-300, 1e-3, true, true},
                                      {1048576, 1e15, true, true}};
    static const std::vector<TElementary> functions = {
        {"sin", OurSin, TrigDelegated, ExactSin, EngineSin, ReferenceSin, trig, TrigEdges()},
        {"cos", OurCos, TrigDelegated, ExactCos, EngineCos, ReferenceCos, trig, TrigEdges()},
        {"tan",
         OurTan,
         TrigDelegated,
         ExactTan,
         EngineTan,
         ReferenceTan,
         {{-1.5707963267948966, 1.5707963267948966}, {-10, 10}, {-1000, 1000}, {-1048576, 1048576}},
         TrigEdges()},
        {"exp",
         OurExp,
         ExpDelegated,
         ExactExp,
         EngineExp,
         ReferenceExp,
         {{-1, 1}, {-10, 10}, {-708, 708}, {1e-300, 1e-3, true, true}, {-745, -708}},
         ExpEdges()},
        {"ln",
         OurLn,
         LnDelegated,
         ExactLn,
         EngineLn,
         ReferenceLn,
         {{0.5, 2}, {0.984375, 1.015625}, {1e-15, 100}, {1e-15, 1e15, true}, {1e-15, 1.7e308, true}},
         LnEdges()},
    };
    return functions;
}

#if PLANE_REFERENCE_IS_THE_X87
// |v - exact| in units in the last place of long double at exact.
inline double UlpError(long double v, __float128 exact) {
    if (exact == 0) return v == 0 ? 0 : INFINITY;
    int e;
    frexpq(exact, &e);
    return static_cast<double>(fabsq((static_cast<__float128>(v) - exact) / ldexpq(1, e - 64)));
}
#endif

// What the measurements add up to.
struct TTally {
    long Count = 0;
    double MaxUlp = 0;  // of our own routines, against the exact value
    double WorstArgument = 0;
    double MaxUlpQuad = 0;  // where they hand the argument to quadruple precision
    long OffCorrect = 0;    // routine's double differs from that of the correctly rounded long double
    long OffReference = 0;  // engine outcome differs from the reference

    void AddAgreement(const TOutcome& engine, const TOutcome& reference) {
        ++Count;
        if (!(engine == reference)) ++OffReference;
    }

#if PLANE_REFERENCE_IS_THE_X87
    void AddAccuracy(double x, long double v, __float128 exact, bool delegated) {
        const double u = UlpError(v, exact);
        if (delegated)
            MaxUlpQuad = std::fmax(MaxUlpQuad, u);
        else if (!(u <= MaxUlp))
            MaxUlp = u, WorstArgument = x;
        if (static_cast<double>(v) != static_cast<double>(static_cast<long double>(exact))) ++OffCorrect;
    }
#endif

    void Add(const TTally& t) {
        Count += t.Count, OffCorrect += t.OffCorrect, OffReference += t.OffReference;
        MaxUlpQuad = std::fmax(MaxUlpQuad, t.MaxUlpQuad);
        if (t.MaxUlp > MaxUlp) MaxUlp = t.MaxUlp, WorstArgument = t.WorstArgument;
    }
};

// One argument of f: the routine's accuracy where its value is finite, and the agreement.
inline void Measure(const TElementary& f, double x, TTally& tally) {
#if PLANE_REFERENCE_IS_THE_X87
    const long double v = f.Ours(x);
    const __float128 exact = f.Exact(x);
    if (std::isfinite(v) && finiteq(exact)) tally.AddAccuracy(x, v, exact, f.Delegated(x));
#endif
    tally.AddAgreement(f.Engine(x), f.Reference(x));
}

// The power's pairs where it takes e^(b ln a): the benchmark's (1 + 1/(k x))^(k x)
// over its grid, or bases across six decades with exponents up to 30, where a unit in
// the last place of ln a grows by up to |b ln a| < 210.
inline std::pair<double, double> DrawPower(bool grid, std::mt19937_64& random) {
    for (;;) {
        const double kx = Uniform(-8, 8, random);
        const double a = grid ? 1 + 1 / kx : Draw({1e-3, 1e3, true}, random);
        const double b = grid ? kx : Uniform(-30, 30, random);
        if (a > Eps && b != std::nearbyint(b)) return {a, b};
    }
}

}  // namespace graph2d::testing
