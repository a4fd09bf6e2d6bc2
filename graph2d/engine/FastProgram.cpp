// Lays a program out for the fast evaluator: a walk over the slots that tracks where
// each stack entry lives (a frame cell or the accumulator), so every operation gets
// fixed operands and the stack disappears.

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

constexpr std::uint16_t InAccumulator = 0xFFFF;

std::uint8_t HandlerOf(TFastOp op, TFastForm form) {
    return static_cast<std::uint8_t>(static_cast<int>(op) * 3 + static_cast<int>(form));
}

// The walk's state: for each stack entry the cell that holds it, or the accumulator.
class TLayout {
public:
    bool Add(const TInstruction& slot) {
        TFastOp op{};
        int operands = 0;
        if (!DecodeInstruction(slot.Code, op, operands) || depth_ < operands)
            return false;
        if (slot.Code == code::Push) {
            cells_[depth_++] = static_cast<std::uint16_t>(frame::Constants + fast_.ConstCount);
            fast_.Constants[fast_.ConstCount++] = slot.Value;
        } else if (operands == 0) {
            cells_[depth_++] = static_cast<std::uint16_t>(VariableCell(slot.Code));
        } else if (operands == 1) {
            Unary(op, 0);
        } else if (std::int32_t n; op == TFastOp::Power && WholeConstant(cells_[depth_ - 1], n)) {
            // A constant whole exponent needs neither the whole-number test nor the rules
            // for fractional exponents; 2 and 3 are common enough to get their own handlers.
            --depth_;
            Unary(n == 2 ? TFastOp::Square : n == 3 ? TFastOp::Cube : TFastOp::PowerInt, n);
        } else {
            Binary(op);
        }
        return true;
    }

    bool Finish(TFastProgram& fast) {
        if (depth_ != 1)
            return false;
        fast_.Ops[fast_.OpCount].Handler = HandlerOf(TFastOp::Stop, TFastForm::Accumulator);
        fast_.Result = cells_[0] == InAccumulator ? frame::Scratch : cells_[0];
        fast_.Ready = true;
        fast = fast_;
        return true;
    }

private:
    bool WholeConstant(std::uint16_t cell, std::int32_t& n) const {
        if (cell < frame::Constants || cell >= frame::Temporaries)
            return false;
        const double b = fast_.Constants[cell - frame::Constants];
        const double r = std::nearbyint(b);
        if (r != b || !(r >= -2147483648.0 && r <= 2147483647.0))
            return false;
        n = static_cast<std::int32_t>(r);
        return true;
    }

    // The accumulator is about to take a new value: its entry moves to its own cell.
    std::uint16_t FreeAccumulator() {
        for (int i = 0; i < depth_; ++i)
            if (cells_[i] == InAccumulator)
                return cells_[i] = static_cast<std::uint16_t>(frame::Temporaries + i);
        return frame::Scratch;
    }

    TFastInstruction& Emit(TFastOp op, TFastForm form) {
        TFastInstruction& ins = fast_.Ops[fast_.OpCount++];
        ins.Handler = HandlerOf(op, form);
        ins.Dst = frame::Scratch;
        return ins;
    }

    void Unary(TFastOp op, std::int32_t n) {
        const std::uint16_t x = cells_[depth_ - 1];
        TFastInstruction& ins = Emit(op, x == InAccumulator ? TFastForm::Accumulator : TFastForm::Cell);
        ins.N = n;
        if (x != InAccumulator) {
            ins.A = x;
            ins.Dst = FreeAccumulator();
        }
        cells_[depth_ - 1] = InAccumulator;
    }

    void Binary(TFastOp op) {
        depth_ -= 2;
        const std::uint16_t a = cells_[depth_], b = cells_[depth_ + 1];
        TFastForm form = a == InAccumulator ? TFastForm::Accumulator
                         : b == InAccumulator ? TFastForm::Cell
                                              : TFastForm::TwoCells;
        TFastInstruction& ins = Emit(op, form);
        ins.A = a, ins.B = b;
        if (form == TFastForm::TwoCells)
            ins.Dst = FreeAccumulator();
        cells_[depth_++] = InAccumulator;
    }

    TFastProgram fast_;
    std::uint16_t cells_[ProgramSlots] = {};
    int depth_ = 0;
};

}  // namespace

void PrepareProgram(TCompiledProgram& program) {
    program.Fast.Ready = false;
    TLayout layout;
    for (int i = 0; i < ProgramSlots && program.Slots[i].Code != code::End; ++i)
        if (i == MaxInstructions || !layout.Add(program.Slots[i]))
            return;  // the checked evaluator reports it when it gets there
    layout.Finish(program.Fast);
}

}  // namespace graph2d
