// Every operation of the fast evaluator comes from one template, instantiated for the
// places of its operands, so that each one reads them with a single load (or none) and
// the compiler sees the operation as a constant.

#include "graph2d/engine/fast/FastHandlers.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "graph2d/engine/Operations.h"
#include "graph2d/engine/elementary/BitCast.h"

#if PLANE_FUSED_PAIRS
#include <immintrin.h>
#endif

namespace graph2d {

namespace {

using enum TOperand;

constexpr bool IsUnary(TFastOp op) { return op >= TFastOp::PowerInt && op <= TFastOp::Trunc; }
constexpr bool IsTerm(TFastOp op) { return op >= TFastOp::AddProduct && op <= TFastOp::SubtractQuotient; }
constexpr bool IsPower(TOperand k) { return k == Squared || k == Cubed; }
constexpr bool IsLeaf(TOperand k) { return k == Constant || k == Variable || IsPower(k); }
constexpr bool ReadsAccumulator(TFastOp op, TOperand a, TOperand b) {
    return IsTerm(op) || a == Accumulator || b == Accumulator;
}

// The forms that exist. A Saved value always has the newest one above it, so it only
// meets the accumulator; operations on two constants are folded by the layout; a
// constant divisor always makes a Quotient; functions take plain operands.
constexpr bool Exists(TFastOp op, TOperand a, TOperand b) {
    if (a == None || (a == Saved && b != Accumulator)) return false;
    if (op == TFastOp::Stop) return b == None;
    if (IsUnary(op)) return b == None && (a == Accumulator || a == Variable);
    if (b == None || b == Saved || (a == b && (a == Accumulator || a == Constant))) return false;
    if (IsTerm(op) && !(IsLeaf(a) && IsLeaf(b)) && !(a == Accumulator && IsLeaf(b)) && !(IsLeaf(a) && b == Accumulator))
        return false;
    switch (op) {
        case TFastOp::Quotient:
        case TFastOp::AddQuotient:
        case TFastOp::SubtractQuotient:
            return b == Constant;
        case TFastOp::Divide:
            return b != Constant;
        case TFastOp::Power:
            return !IsPower(a) && !IsPower(b);
        default:
            return true;
    }
}

// Operations made of sums, differences, products and quotients by a constant (a
// divisor that passed the divisor test): they test for an overflow once, at their end
// (AddUntested, Arithmetic.h), or a program made of them only at its own end.
constexpr bool TestsAtEnd(TFastOp op, TOperand a, TOperand b) {
    switch (op) {
        case TFastOp::Add:
        case TFastOp::Subtract:
        case TFastOp::Multiply:
        case TFastOp::AddProduct:
        case TFastOp::SubtractProduct:
        case TFastOp::Quotient:
        case TFastOp::AddQuotient:
        case TFastOp::SubtractQuotient:
            return a != None && b != None;
        case TFastOp::Square:
        case TFastOp::Cube:
        case TFastOp::Negate:
            return a != None;
        default:
            return false;
    }
}

// The software Extended tests every step anyway (AddUntested): there the untested forms
// would be copies of the tested ones, and only make the module larger.
#if defined(PLANE_SOFT_EXTENDED)
constexpr bool UntestedDiffers = false;
#else
constexpr bool UntestedDiffers = true;
#endif

#if PLANE_FUSED_PAIRS
// Two variables' squares or cubes at once, in the halves of a vector, each product
// proved as DecidesExactPair's fused test proves it: its error is exact (from |v| >=
// 2^-322 on, every power is above ExactProductLowest), and grown by BandGrowth it still
// rounds away, so the power is what the x87 gives; false where that fails for either,
// or a power is infinite or NaN. The x87 needs a trip through memory for every product;
// here the powers wait on none. Not inlined into its caller before that is built for FMA.
template <bool CubeA, bool CubeB>
[[gnu::target("fma")]] inline bool FusedPowers(double x, double y, double& a, double& b) {
    const __m128d v = _mm_set_pd(y, x);
    const __m128d square = _mm_mul_pd(v, v);
    const __m128d squareError = _mm_fmsub_pd(v, v, square);
    const __m128d w = _mm_set_pd(CubeB ? y : 1, CubeA ? x : 1);
    const __m128d power = _mm_mul_pd(square, w);
    const __m128d powerError = _mm_fmsub_pd(square, w, power);
    const __m128d grown = _mm_set1_pd(elementary::BandGrowth);
    const __m128d magnitude = _mm_andnot_pd(_mm_set1_pd(-0.0), v);
    const __m128d ok = _mm_and_pd(_mm_cmpge_pd(magnitude, _mm_set1_pd(0x1p-322)),
                                  _mm_and_pd(_mm_cmpeq_pd(_mm_fmadd_pd(squareError, grown, square), square),
                                             _mm_cmpeq_pd(_mm_fmadd_pd(powerError, grown, power), power)));
    a = _mm_cvtsd_f64(power), b = _mm_cvtsd_f64(_mm_unpackhi_pd(power, power));
    return _mm_movemask_pd(ok) == 3;
}
#endif

template <TOperand Place, int Which, bool Fused, bool Tested = true>
[[gnu::always_inline]] inline double Fetch(const TFastInstruction* ins, double acc, const TFormulaContext& context,
                                           const double* cells) {
    if constexpr (Place == Accumulator)
        return acc;
    else if constexpr (Place == Saved)
        return cells[ins->Cell];
    else if constexpr (Place == Constant)
        return ins->Constant;
    else if constexpr (Place == Variable)
        return context.*ins->Variables[Which];
    else if constexpr (Place == Squared) {
        const double v = context.*ins->Variables[Which];
        return Multiply<Fused, Tested>(v, v);
    } else if constexpr (Place == Cubed) {
        const double v = context.*ins->Variables[Which];
        return Multiply<Fused, Tested>(Multiply<Fused, Tested>(v, v), v);
    } else
        return 0;
}

// A factor of at most 11 significant bits (2, 9, 0.5, 1/16): its product with any double
// fits the 64 bits of Extended, so rounding it once, in double, is rounding it through
// Extended, without the x87's way through memory.
[[gnu::always_inline]] inline bool ShortFactor(double c) { return !(BitCast<std::uint64_t>(c) & 0x3FFFFFFFFFFu); }

// The operation on its operands; a term adds to (or takes from) base, the value before it.
// Untested, an operation that TestsAtEnd leaves an overflow as an infinity.
template <TFastOp Op, bool Fused, bool Tested = true>
[[gnu::always_inline]] inline const char* Compute(const TFastInstruction* ins, double base, double a, double b,
                                                  const TFormulaContext& context, double& out) {
    switch (Op) {
        case TFastOp::AddProduct:
            out = Add<Fused, Tested>(base, Multiply<Fused, Tested>(a, b));
            return nullptr;
        case TFastOp::SubtractProduct:
            out = Subtract<Fused, Tested>(base, Multiply<Fused, Tested>(a, b));
            return nullptr;
        case TFastOp::AddQuotient:
            out = Add<Fused, Tested>(base, Quotient<Fused, Tested>(a, b));
            return nullptr;
        case TFastOp::SubtractQuotient:
            out = Subtract<Fused, Tested>(base, Quotient<Fused, Tested>(a, b));
            return nullptr;
        default:
            return Apply<Fused, Tested>(Op, ins->Exponent, a, b, context.Dialect.ZeroBasePowerIsZero, out);
    }
}

// The operations whose result no function out of line writes (Apply): the arithmetic,
// the functions that answer a value, and, fused, those that answer in registers (TAnswer)
// or in place; the plain pairs of the sine, cosine and tangent would call the fused ones.
constexpr bool InPlace(TFastOp op, bool fused) {
    switch (op) {
        case TFastOp::Arcsin:
        case TFastOp::Arccos:
        case TFastOp::Fa:
            return false;
        case TFastOp::Power:
        case TFastOp::Ln:
        case TFastOp::Tan:
        case TFastOp::Sin:
        case TFastOp::Cos:
            return fused;
        default:
            return true;
    }
}

[[gnu::noinline, gnu::cold]] double Fail(std::string& errorText, const char* message) {
    errorText = message;
    return 0;
}

// A sum or difference whose value the program answers: nothing in the program waits on
// it, so the x87's fewer instructions beat the pair's shorter wait. (Products and
// quotients measured the same either way.)
constexpr bool SumOrDifference(TFastOp op) {
    switch (op) {
        case TFastOp::Add:
        case TFastOp::Subtract:
            return true;
        default:
            return false;
    }
}

// One operation; it ends in a tail call of the next, so the accumulator stays in a
// register and the chain costs one indirect jump per operation. The last one answers
// the value itself.
template <TFastOp Op, TOperand A, TOperand B, bool Last, bool EndTest, bool FusedPairs>
[[gnu::always_inline]] inline double StepIn(const TFastInstruction* ins, double acc, const TFormulaContext& context,
                                            double* cells, std::string& errorText) {
    constexpr bool Fused = FusedPairs && !(Last && SumOrDifference(Op));
    if constexpr (Op != TFastOp::Stop && !ReadsAccumulator(Op, A, B)) cells[ins->Save] = acc;
    if constexpr (TestsAtEnd(Op, A, B)) {
        const double base = A == Accumulator || B == Accumulator ? cells[ins->Cell] : acc;
        // In a program of sums and products (no EndTest here), the fused form fuses only
        // the powers of two variables, the x87 computing the rest.
        constexpr bool FusedArithmetic = Fused && EndTest;
        double a, b;
#if PLANE_FUSED_PAIRS
        if constexpr (Fused && !EndTest) {
            static_assert(IsPower(A) && IsPower(B));
            if (!FusedPowers<A == Cubed, B == Cubed>(context.*ins->Variables[0], context.*ins->Variables[1], a, b))
                [[unlikely]] {
                a = Fetch<A, 0, false, false>(ins, acc, context, cells);
                b = Fetch<B, 1, false, false>(ins, acc, context, cells);
            }
        } else
#endif
        {
            a = Fetch<A, 0, FusedArithmetic, false>(ins, acc, context, cells);
            b = Fetch<B, 1, FusedArithmetic, false>(ins, acc, context, cells);
        }
        double out;
        if (Op == TFastOp::Multiply && (A == Constant || B == Constant) && ShortFactor(ins->Constant))
            out = a * b;
        else
            Compute<Op, FusedArithmetic, false>(ins, base, a, b, context, out);
        if (EndTest && !std::isfinite(out)) [[unlikely]] {
            const double a = Fetch<A, 0, Fused>(ins, acc, context, cells);
            const double b = Fetch<B, 1, Fused>(ins, acc, context, cells);
            Compute<Op, Fused>(ins, base, a, b, context, out);
        }
        if constexpr (Last)
            return out;
        else
            return ins[1].Handler(ins + 1, out, context, cells, errorText);
    }
    const double a = Fetch<A, 0, Fused>(ins, acc, context, cells);  // A before B: their faults come in that order
    const double b = Fetch<B, 1, Fused>(ins, acc, context, cells);
    if constexpr (Op == TFastOp::Stop) {
        return a;
    } else {
        // A term whose product reads the accumulator finds the value before it in a cell.
        const double base = A == Accumulator || B == Accumulator ? cells[ins->Cell] : acc;
        // An operation computed in place answers in a register. One that hands its result's
        // address to a function of its own answers in a cell: a local whose address escapes
        // keeps the compiler from turning the call of the next operation into a jump.
        double local;
        double& out = InPlace(Op, Fused) ? local : cells[ResultCell];
        if (const char* message = Compute<Op, Fused>(ins, base, a, b, context, out)) [[unlikely]]
            return Fail(errorText, message);
        if constexpr (Last)
            return out;
        else
            return ins[1].Handler(ins + 1, out, context, cells, errorText);
    }
}

template <TFastOp Op, TOperand A, TOperand B, bool Last, bool EndTest>
double Step(const TFastInstruction* ins, double acc, const TFormulaContext& context, double* cells,
            std::string& errorText) {
    return StepIn<Op, A, B, Last, EndTest, false>(ins, acc, context, cells, errorText);
}

#if PLANE_FUSED_PAIRS
// The same in the pairs' fused form, built for FMA.
template <TFastOp Op, TOperand A, TOperand B, bool Last, bool EndTest>
[[gnu::target("fma")]] double FusedStep(const TFastInstruction* ins, double acc, const TFormulaContext& context,
                                        double* cells, std::string& errorText) {
    return StepIn<Op, A, B, Last, EndTest, true>(ins, acc, context, cells, errorText);
}
#endif

// The tables of all forms, plain and fused, indexed by operation, the places of A and B,
// whether it is the last one and whether it leaves the test for an overflow to the
// program's end; nullptr where there is no such form.
constexpr int Ops = static_cast<int>(TFastOp::Count);
constexpr int Places = static_cast<int>(TOperand::Count);

constexpr int IndexOf(TFastOp op, TOperand a, TOperand b, bool last, bool untested) {
    return (((static_cast<int>(op) * Places + static_cast<int>(a)) * Places + static_cast<int>(b)) * 2 + last) * 2 +
           untested;
}

template <int I, bool Fused>
constexpr TFastHandler Pick() {
    constexpr auto op = static_cast<TFastOp>(I / 4 / Places / Places);
    constexpr auto a = static_cast<TOperand>(I / 4 / Places % Places);
    constexpr auto b = static_cast<TOperand>(I / 4 % Places);
    constexpr bool last = I / 2 % 2, untested = I % 2;
    static_assert(IndexOf(op, a, b, last, untested) == I);
    // Only programs of sums and products take the untested forms; their fused ones are
    // those on the powers of two variables (FusedPowers), the x87 doing the rest faster.
    if constexpr (Exists(op, a, b) && !(last && op == TFastOp::Stop) &&
                  (!untested || (UntestedDiffers && TestsAtEnd(op, a, b) && (!Fused || (IsPower(a) && IsPower(b)))))) {
#if PLANE_FUSED_PAIRS
        if constexpr (Fused) return &FusedStep<op, a, b, last, !untested>;
#endif
        return &Step<op, a, b, last, !untested>;
    } else {
        return nullptr;
    }
}

template <bool Fused, int... I>
constexpr std::array<TFastHandler, sizeof...(I)> MakeTable(std::integer_sequence<int, I...>) {
    return {Pick<I, Fused>()...};
}

constexpr auto Handlers = MakeTable<false>(std::make_integer_sequence<int, Ops * Places * Places * 4>());
#if PLANE_FUSED_PAIRS
constexpr auto FusedHandlers = MakeTable<true>(std::make_integer_sequence<int, Ops * Places * Places * 4>());
#endif

}  // namespace

TFastHandler FastHandler(TFastOp op, TOperand a, TOperand b, bool last, bool untested, bool fused) {
#if PLANE_FUSED_PAIRS
    // The fused table lacks most untested forms: there the plain ones serve.
    if (fused)
        if (const TFastHandler handler = FusedHandlers[IndexOf(op, a, b, last, untested)]) return handler;
#endif
    return Handlers[IndexOf(op, a, b, last, untested)];
}

bool TestsOnlyAtEnd(TFastOp op, TOperand a, TOperand b) {
    return UntestedDiffers && (op == TFastOp::Stop || TestsAtEnd(op, a, b));
}

}  // namespace graph2d
