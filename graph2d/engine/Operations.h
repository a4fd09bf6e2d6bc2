#pragma once
// One table of what each instruction does, shared by the fast and the checked
// evaluator so that both give the same value and the same message at the same step.

#include <cstdint>

#include "graph2d/engine/Arithmetic.h"
#include "graph2d/engine/Program.h"
#include "graph2d/engine/elementary/ExpLnPair.h"
#include "graph2d/engine/elementary/TrigPair.h"

namespace graph2d {

// The operation of an instruction code and how many values it takes; operands = 0 for
// the pushes; false for a code that is no instruction.
bool DecodeInstruction(std::uint8_t c, TFastOp& op, int& operands);

// Applies op to a (and b); answers the domain message or nullptr. Faults are thrown.
// Inlined with a constant op, it comes down to the one operation; the sine, cosine and
// tangent (and, fused, the power's common case) in place with their pairs (Sin, Cos and
// Tan in Functions.cpp do the same). In the pairs' fused form (elementary::Mad), the
// arithmetic and the pairs are fused, for the fast evaluator's handlers built for FMA;
// the plain form picks its pairs' form at run time. Untested, the arithmetic leaves an
// overflow as an infinity (AddUntested, ...).
template <bool Fused = false, bool Tested = true>
[[gnu::always_inline]] inline const char* Apply(TFastOp op, std::int32_t n, double a, double b,
                                                bool zeroBasePowerIsZero, double& out) {
    switch (op) {
        case TFastOp::Add:
            out = Add<Fused, Tested>(a, b);
            return nullptr;
        case TFastOp::Subtract:
            out = Subtract<Fused, Tested>(a, b);
            return nullptr;
        case TFastOp::Multiply:
            out = Multiply<Fused, Tested>(a, b);
            return nullptr;
        case TFastOp::Divide:
            return Divide<Fused>(a, b, out);
        case TFastOp::Power:
#if PLANE_FUSED_PAIRS
            if constexpr (Fused) {
                if (CommonPower(a, b) && elementary::TryPowerPair<true>(a, b, out)) [[likely]]
                    return nullptr;
                return Answer(PowerPastFusedPair(a, b, zeroBasePowerIsZero), out);
            }
#endif
            return Power(a, b, zeroBasePowerIsZero, out);
        case TFastOp::PowerInt:
            return PowerInt(a, n, out);
        case TFastOp::Square:
            out = Multiply<Fused, Tested>(a, a);
            return nullptr;
        case TFastOp::Cube:
            out = Multiply<Fused, Tested>(Multiply<Fused, Tested>(a, a), a);
            return nullptr;
        case TFastOp::Negate:
            out = Negate(a);
            return nullptr;
        case TFastOp::Sin:
        case TFastOp::Cos: {
            const unsigned quarterTurns = op == TFastOp::Cos;
            bool decided;
            if constexpr (Fused)
                decided = elementary::TrySinOrCosPair<true>(a, quarterTurns, out);
            else
                decided = elementary::TrySinOrCos(a, quarterTurns, out);
            if (!decided) [[unlikely]]
                out = quarterTurns ? CosByExtended(a) : SinByExtended(a);
            return nullptr;
        }
        case TFastOp::Exp:
#if PLANE_FUSED_PAIRS
            if constexpr (Fused) return out = ExpFused(a), nullptr;
#endif
            out = Exp(a);
            return nullptr;
        case TFastOp::Ln:
#if PLANE_FUSED_PAIRS
            if constexpr (Fused) return Answer(LnFused(a), out);
#endif
            return Ln(a, out);
        case TFastOp::Arctan:
            out = Arctan(a);
            return nullptr;
        case TFastOp::Tan:
            if constexpr (Fused) {
                if (elementary::TryTanPair<true>(a, out)) [[likely]]
                    return nullptr;
                return Answer(TanAnswerByExtended(a), out);
            } else {
                if (elementary::TryTan(a, out)) [[likely]]
                    return nullptr;
                return TanByExtended(a, out);
            }
        case TFastOp::Sqr:
            out = Multiply<Fused>(a, a);
            return nullptr;
        case TFastOp::Sqrt:
            return Sqrt(a, out);
        case TFastOp::Abs:
            out = Abs(a);
            return nullptr;
        case TFastOp::Arcsin:
            return Arcsin(a, out);
        case TFastOp::Arccos:
            return Arccos(a, out);
        case TFastOp::Fa:
            return Fa(a, out);
        case TFastOp::Trunc:
            out = Trunc(a);
            return nullptr;
        case TFastOp::Quotient:
            out = Quotient<Fused, Tested>(a, b);
            return nullptr;
        case TFastOp::Stop:
            return nullptr;
        default:
            break;  // the terms need the accumulator: only the fast evaluator has them
    }
    return nullptr;
}

}  // namespace graph2d
