// Lays a program out for the fast evaluator: a walk over the slots that tracks which
// frame cell each stack entry lives in, so every operation gets fixed cells.

#include <cmath>

#include "graph2d/engine/Operations.h"

namespace graph2d {

bool DecodeInstruction(std::uint8_t c, TFastOp& op, int& operands) {
    static constexpr TFastOp Functions[] = {
        TFastOp::Sin, TFastOp::Cos, TFastOp::Exp, TFastOp::Ln, TFastOp::Arctan, TFastOp::Tan, TFastOp::Sqr,
        TFastOp::Sqrt, TFastOp::Abs, TFastOp::Arcsin, TFastOp::Arccos, TFastOp::Fa, TFastOp::Trunc,
    };
    operands = 2;
    switch (c) {
    case code::Push: case 'X': case 'Y': case 'T': case 'R': case 'S': case 'Z': case 'K': case 'N':
        operands = 0; return true;
    case code::Add: op = TFastOp::Add; return true;
    case code::Subtract: op = TFastOp::Subtract; return true;
    case code::Multiply: op = TFastOp::Multiply; return true;
    case code::Divide: op = TFastOp::Divide; return true;
    case code::Power: op = TFastOp::Power; return true;
    case code::Negate: op = TFastOp::Negate; operands = 1; return true;
    default:
        if (c < code::Sin || c > code::Trunc)
            return false;
        op = Functions[c - code::Sin];
        operands = 1;
        return true;
    }
}

namespace {

int VariableCell(std::uint8_t c) {
    constexpr char Order[] = "XYTRSZKN";
    int i = 0;
    while (Order[i] != static_cast<char>(c))
        ++i;
    return frame::Variables + i;
}

// A constant whole exponent needs neither the whole-number test nor the base rules
// for fractional exponents; 2 and 3 are common enough to get their own operations.
void SpecialisePower(TFastInstruction& ins, const TFastProgram& fast) {
    if (ins.B < frame::Constants || ins.B >= frame::Temporaries)
        return;
    const double b = fast.Constants[ins.B - frame::Constants];
    const double r = std::nearbyint(b);
    if (r != b || !(r >= -2147483648.0 && r <= 2147483647.0))
        return;
    ins.N = static_cast<std::int32_t>(r);
    ins.Op = ins.N == 2 ? TFastOp::Square : ins.N == 3 ? TFastOp::Cube : TFastOp::PowerInt;
}

}  // namespace

void PrepareProgram(TCompiledProgram& program) {
    program.Fast.Ready = false;
    TFastProgram fast;
    std::uint16_t cells[ProgramSlots];
    int depth = 0;
    for (int i = 0; i < ProgramSlots && program.Slots[i].Code != code::End; ++i) {
        const TInstruction& slot = program.Slots[i];
        TFastOp op{};
        int operands = 0;
        if (i == MaxInstructions || !DecodeInstruction(slot.Code, op, operands) || depth < operands)
            return;  // the checked evaluator reports it when it gets there
        if (slot.Code == code::Push) {
            cells[depth++] = static_cast<std::uint16_t>(frame::Constants + fast.ConstCount);
            fast.Constants[fast.ConstCount++] = slot.Value;
            continue;
        }
        if (operands == 0) {
            cells[depth++] = static_cast<std::uint16_t>(VariableCell(slot.Code));
            continue;
        }
        depth -= operands;
        TFastInstruction& ins = fast.Ops[fast.OpCount++];
        ins.Op = op;
        ins.A = cells[depth];
        ins.B = operands == 2 ? cells[depth + 1] : ins.A;
        ins.Dst = static_cast<std::uint16_t>(frame::Temporaries + depth);
        if (op == TFastOp::Power)
            SpecialisePower(ins, fast);
        cells[depth++] = ins.Dst;
    }
    if (depth != 1)
        return;
    fast.Result = cells[0];
    fast.Ready = true;
    program.Fast = fast;
}

}  // namespace graph2d
