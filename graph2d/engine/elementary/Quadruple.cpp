#include "graph2d/engine/elementary/Quadruple.h"

#include <cmath>

// GCC's native build takes libquadmath. Where it is missing (the web build), another
// compiler builds the engine (clang, for fuzzing) or Extended is the software type, the
// portable slow path gives the same values in plain integer arithmetic: the build
// defines PLANE_PORTABLE_QUADRUPLE for those, and anywhere it is asked for.
#if defined(PLANE_PORTABLE_QUADRUPLE)
#include "graph2d/engine/elementary/WideFloat.h"
#else
// libquadmath's functions, declared here: its header lies in GCC's own include folder.
extern "C" {
__float128 logq(__float128) noexcept;
__float128 expq(__float128) noexcept;
__float128 sinq(__float128) noexcept;
__float128 cosq(__float128) noexcept;
void sincosq(__float128, __float128*, __float128*) noexcept;
__float128 atanq(__float128) noexcept;
__float128 powq(__float128, __float128) noexcept;
}
#endif

namespace graph2d::elementary {

namespace {
#if defined(PLANE_PORTABLE_QUADRUPLE)
// The values come as the x87 format's bits, which either Extended takes as they are.
inline Extended Rounded(TExtendedBits bits) { return ExtendedFromBits(bits); }

Extended RoundedLn(double x) { return Rounded(LnWide(x)); }
Extended RoundedExp(Extended x) { return Rounded(ExpWide(ExtendedBitsOf(x))); }
Extended RoundedSin(double x) { return Rounded(SinWide(x)); }
Extended RoundedCos(double x) { return Rounded(CosWide(x)); }
Extended RoundedArctan(Extended x) { return Rounded(ArctanWide(ExtendedBitsOf(x))); }
Extended RoundedIntPower(double x, std::uint32_t n) { return Rounded(IntPowerWide(x, n)); }
void RoundedSinCos(double x, Extended& sin, Extended& cos) {
    TExtendedBits s, c;
    SinCosWide(x, s, c);
    sin = Rounded(s), cos = Rounded(c);
}
#else
// Long double converts to quadruple precision exactly; back, it rounds to nearest in
// software (libgcc), whatever the processor.
inline Extended Rounded(__float128 q) { return static_cast<Extended>(q); }

Extended RoundedLn(double x) { return Rounded(logq(x)); }
Extended RoundedExp(Extended x) { return Rounded(expq(x)); }
// sinq and cosq reduce any argument exactly, in software.
Extended RoundedSin(double x) { return Rounded(sinq(x)); }
Extended RoundedCos(double x) { return Rounded(cosq(x)); }
Extended RoundedArctan(Extended x) { return Rounded(atanq(x)); }
Extended RoundedIntPower(double x, std::uint32_t n) { return Rounded(powq(x, n)); }
void RoundedSinCos(double x, Extended& sin, Extended& cos) {
    __float128 s, c;
    sincosq(x, &s, &c);
    sin = Rounded(s), cos = Rounded(c);
}
#endif

// The same argument as last time on this thread. A plot asks for one argument many
// times in a row (an implicit curve's column keeps its x while y runs, a family keeps
// its k), and a slow value costs hundreds of nanoseconds. Equal with equal signs, so
// -0 and +0 stay apart; a NaN never matches and is simply computed again.
bool Same(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }
bool Same(Extended a, Extended b) { return a == b && SignBit(a) == SignBit(b); }

// One remembered argument and its value per function and thread.
template <class TArgument, class TValue>
struct TLastValue {
    bool Known = false;
    TArgument Argument{};
    TValue Value{};

    template <class Compute>
    TValue Get(TArgument x, Compute compute) {
        if (!(Known && Same(x, Argument))) {
            Value = compute(x);
            Argument = x;
            Known = true;
        }
        return Value;
    }
};

struct TSinCos {
    Extended Sin, Cos;
};
}  // namespace

Extended LnQuad(double x) {
    thread_local TLastValue<double, Extended> last;
    return last.Get(x, [](double a) { return RoundedLn(a); });
}

Extended ExpQuad(Extended x) {
    thread_local TLastValue<Extended, Extended> last;
    return last.Get(x, [](Extended a) { return RoundedExp(a); });
}

Extended SinQuad(double x) {
    thread_local TLastValue<double, Extended> last;
    return last.Get(x, [](double a) { return RoundedSin(a); });
}

Extended CosQuad(double x) {
    thread_local TLastValue<double, Extended> last;
    return last.Get(x, [](double a) { return RoundedCos(a); });
}

Extended ArctanQuad(Extended x) {
    thread_local TLastValue<Extended, Extended> last;
    return last.Get(x, [](Extended a) { return RoundedArctan(a); });
}

void SinCosQuad(double x, Extended& sin, Extended& cos) {
    thread_local TLastValue<double, TSinCos> last;
    const TSinCos both = last.Get(x, [](double a) {
        TSinCos v;
        RoundedSinCos(a, v.Sin, v.Cos);
        return v;
    });
    sin = both.Sin, cos = both.Cos;
}

Extended IntPowerQuad(double x, std::uint32_t n) { return RoundedIntPower(x, n); }

}  // namespace graph2d::elementary
