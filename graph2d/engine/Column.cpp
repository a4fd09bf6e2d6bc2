#include "graph2d/engine/Column.h"

#include "graph2d/engine/Fault.h"
#include "graph2d/engine/Operations.h"

namespace graph2d {

namespace {

// A value of the walk: fixed ones wait on the stack until an operation that reads the
// varying variable takes them, and only then become pushes of the new program. Every
// value below one that varies has been written out, so those waiting always lie on top,
// in order.
struct TValue {
    bool Written;
    double Value;
};

class TFixer {
public:
    explicit TFixer(TCompiledProgram& out) : out_(out) {}

    void Emit(const TInstruction& slot) { out_.SetSlot(length_++, slot); }

    // The waiting values among the top `count`, as pushes.
    void WriteOut(int count) {
        for (int i = depth_ - count; i < depth_; ++i)
            if (!stack_[i].Written) {
                Emit({code::Push, stack_[i].Value});
                stack_[i].Written = true;
            }
    }

    TValue stack_[ProgramSlots];
    int depth_ = 0;
    int length_ = 0;

private:
    TCompiledProgram& out_;
};

}  // namespace

bool FixAllBut(const TFormulaContext& context, const TCompiledProgram& program, std::uint8_t varying,
               TCompiledProgram& out) {
    if (!program.Fast().Ready) return false;
    TFixer fixer(out);
    auto& stack = fixer.stack_;
    int& depth = fixer.depth_;
    for (int i = 0; i < ProgramSlots && program[i].Code != code::End; ++i) {
        const TInstruction& slot = program[i];
        TFastOp op{};
        int operands = 0;
        if (!DecodeInstruction(slot.Code, op, operands) || depth < operands) return false;
        if (operands == 0) {
            if (slot.Code == varying) {
                fixer.WriteOut(depth);
                fixer.Emit(slot);
                stack[depth++] = {true, 0};
            } else {
                const double value = slot.Code == code::Push ? slot.Value : context.*FindVariable(slot.Code)->Field;
                stack[depth++] = {false, value};
            }
            continue;
        }
        bool fixed = true;
        for (int k = depth - operands; k < depth; ++k) fixed = fixed && !stack[k].Written;
        if (!fixed) {
            fixer.WriteOut(operands);
            fixer.Emit(slot);
            depth -= operands;
            stack[depth++] = {true, 0};
            continue;
        }
        depth -= operands;
        const double a = stack[depth].Value;
        const double b = operands == 2 ? stack[depth + 1].Value : a;
        double value;
        try {
            if (Apply(op, 0, a, b, context.Dialect.ZeroBasePowerIsZero, value)) return false;
        } catch (const Fault&) {
            return false;
        }
        stack[depth++] = {false, value};
    }
    if (depth != 1) return false;
    fixer.WriteOut(1);  // a push for each value written, made of one or more slots: it fits
    out.SetSlot(fixer.length_, {code::End, 0});
    PrepareProgram(out);
    return out.Fast().Ready;
}

}  // namespace graph2d
