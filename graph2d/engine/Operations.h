#pragma once
// One table of what each instruction does, shared by the fast and the checked
// evaluator so that both give the same value and the same message at the same step.

#include <cstdint>

#include "graph2d/engine/Arithmetic.h"
#include "graph2d/engine/Program.h"
#include "graph2d/engine/elementary/TrigPair.h"

namespace graph2d {

// The operation of an instruction code and how many values it takes; operands = 0 for
// the pushes; false for a code that is no instruction.
bool DecodeInstruction(std::uint8_t c, TFastOp& op, int& operands);

// Applies op to a (and b); answers the domain message or nullptr. Faults are thrown.
// Inlined with a constant op, it comes down to the one operation; the sine, cosine and
// tangent in place, with their plain pairs, or a call to the fused ones (Sin, Cos and Tan
// in Functions.cpp do the same).
[[gnu::always_inline]] inline const char* Apply(TFastOp op, std::int32_t n, double a, double b,
                                                bool zeroBasePowerIsZero, double& out) {
    switch (op) {
        case TFastOp::Add:
            out = Add(a, b);
            return nullptr;
        case TFastOp::Subtract:
            out = Subtract(a, b);
            return nullptr;
        case TFastOp::Multiply:
            out = Multiply(a, b);
            return nullptr;
        case TFastOp::Divide:
            return Divide(a, b, out);
        case TFastOp::Power:
            return Power(a, b, zeroBasePowerIsZero, out);
        case TFastOp::PowerInt:
            return PowerInt(a, n, out);
        case TFastOp::Square:
            out = Square(a);
            return nullptr;
        case TFastOp::Cube:
            out = Cube(a);
            return nullptr;
        case TFastOp::Negate:
            out = Negate(a);
            return nullptr;
        case TFastOp::Sin:
            if (!elementary::TrySin(a, out)) [[unlikely]]
                out = SinByExtended(a);
            return nullptr;
        case TFastOp::Cos:
            if (!elementary::TryCos(a, out)) [[unlikely]]
                out = CosByExtended(a);
            return nullptr;
        case TFastOp::Exp:
            out = Exp(a);
            return nullptr;
        case TFastOp::Ln:
            return Ln(a, out);
        case TFastOp::Arctan:
            out = Arctan(a);
            return nullptr;
        case TFastOp::Tan:
            if (elementary::TryTan(a, out)) [[likely]]
                return nullptr;
            return TanByExtended(a, out);
        case TFastOp::Sqr:
            out = Sqr(a);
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
            out = Quotient(a, b);
            return nullptr;
        case TFastOp::Stop:
            return nullptr;
        default:
            break;  // the terms need the accumulator: only the fast evaluator has them
    }
    return nullptr;
}

}  // namespace graph2d
