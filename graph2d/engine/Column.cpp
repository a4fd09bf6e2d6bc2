#include "graph2d/engine/Column.h"

#include <algorithm>
#include <cmath>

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

namespace graph2d {

namespace {

// An operand of the column: one number for every value, or the same number for all.
struct TColumnValue {
    const double* Values;  // nullptr: Scalar for every value
    double Scalar;
};

template <TFastOp Op, bool AScalar, bool BScalar>
[[gnu::noinline]] bool Run(TColumnValue a, TColumnValue b, std::int32_t exponent, double* out, std::size_t n,
                           bool zeroBasePowerIsZero) {
    for (std::size_t i = 0; i < n; ++i) {
        const double x = AScalar ? a.Scalar : a.Values[i];
        const double y = BScalar ? b.Scalar : b.Values[i];
        if (Apply(Op, exponent, x, y, zeroBasePowerIsZero, out[i])) [[unlikely]]
            return false;
    }
    return true;
}

template <TFastOp Op>
bool RunShaped(TColumnValue a, TColumnValue b, int operands, std::int32_t exponent, double* out, std::size_t n,
               bool zeroBasePowerIsZero) {
    if (operands == 1) return Run<Op, false, true>(a, b, exponent, out, n, zeroBasePowerIsZero);
    if (!a.Values) return Run<Op, true, false>(a, b, exponent, out, n, zeroBasePowerIsZero);
    if (!b.Values) return Run<Op, false, true>(a, b, exponent, out, n, zeroBasePowerIsZero);
    return Run<Op, false, false>(a, b, exponent, out, n, zeroBasePowerIsZero);
}

// The operations a compiled program's slots hold (DecodeInstruction), and those the
// fast layout puts for a constant operand, with the same values.
bool RunOperation(TFastOp op, TColumnValue a, TColumnValue b, int operands, std::int32_t exponent, double* out,
                  std::size_t n, bool zeroBasePowerIsZero) {
    switch (op) {
#define PLANE_COLUMN_CASE(name) \
    case TFastOp::name:         \
        return RunShaped<TFastOp::name>(a, b, operands, exponent, out, n, zeroBasePowerIsZero);
        PLANE_COLUMN_CASE(Add)
        PLANE_COLUMN_CASE(Subtract)
        PLANE_COLUMN_CASE(Multiply)
        PLANE_COLUMN_CASE(Divide)
        PLANE_COLUMN_CASE(Power)
        PLANE_COLUMN_CASE(Negate)
        PLANE_COLUMN_CASE(Sin)
        PLANE_COLUMN_CASE(Cos)
        PLANE_COLUMN_CASE(Exp)
        PLANE_COLUMN_CASE(Ln)
        PLANE_COLUMN_CASE(Arctan)
        PLANE_COLUMN_CASE(Tan)
        PLANE_COLUMN_CASE(Sqr)
        PLANE_COLUMN_CASE(Sqrt)
        PLANE_COLUMN_CASE(Abs)
        PLANE_COLUMN_CASE(Arcsin)
        PLANE_COLUMN_CASE(Arccos)
        PLANE_COLUMN_CASE(Fa)
        PLANE_COLUMN_CASE(Trunc)
        PLANE_COLUMN_CASE(PowerInt)
        PLANE_COLUMN_CASE(Square)
        PLANE_COLUMN_CASE(Cube)
        PLANE_COLUMN_CASE(Quotient)
#undef PLANE_COLUMN_CASE
        default:
            return false;
    }
}

}  // namespace

bool EvaluateColumn(const TFormulaContext& context, const TCompiledProgram& program, std::uint8_t varying,
                    std::span<const double> values, std::span<double> out, std::vector<double>& scratch) {
    const std::size_t n = values.size();
    if (out.size() != n || !program.Fast().Ready) return false;
    // Each depth of the stack keeps its values in its own row of scratch.
    int depth = 0, deepest = 0;
    for (int i = 0; i < ProgramSlots && program[i].Code != code::End; ++i) {
        TFastOp op{};
        int operands = 0;
        if (!DecodeInstruction(program[i].Code, op, operands) || depth < operands) return false;
        depth += operands == 0 ? 1 : 1 - operands;
        deepest = std::max(deepest, depth);
    }
    if (depth != 1) return false;
    if (scratch.size() < n * deepest) scratch.resize(n * deepest);
    TColumnValue stack[ProgramSlots];
    depth = 0;
    for (int i = 0; i < ProgramSlots && program[i].Code != code::End; ++i) {
        const TInstruction& slot = program[i];
        TFastOp op{};
        int operands = 0;
        DecodeInstruction(slot.Code, op, operands);
        if (operands == 0) {
            if (slot.Code == varying)
                stack[depth++] = {values.data(), 0};
            else
                stack[depth++] = {nullptr,
                                  slot.Code == code::Push ? slot.Value : context.*FindVariable(slot.Code)->Field};
            continue;
        }
        depth -= operands;
        const TColumnValue a = stack[depth], b = operands == 2 ? stack[depth + 1] : TColumnValue{nullptr, 0};
        if (!a.Values && !b.Values) {  // fixed operands, which FixAllBut leaves none of
            double value;
            if (Apply(op, 0, a.Scalar, operands == 2 ? b.Scalar : a.Scalar, context.Dialect.ZeroBasePowerIsZero, value))
                return false;
            stack[depth++] = {nullptr, value};
            continue;
        }
        // As the fast layout does: a whole constant exponent multiplies (2 and 3 as the
        // square and the cube), and a constant divisor that passes the test divides.
        std::int32_t exponent = 0;
        if (operands == 2 && !b.Values) {
            if (op == TFastOp::Power && TryNearestInt32(b.Scalar, exponent) && exponent == b.Scalar) {
                op = exponent == 2 ? TFastOp::Square : exponent == 3 ? TFastOp::Cube : TFastOp::PowerInt;
                operands = 1;
            } else if (op == TFastOp::Divide && !(std::fabs(b.Scalar) < EpsAbove)) {
                op = TFastOp::Quotient;
            }
        }
        double* result = scratch.data() + n * depth;  // a's own row, or a row above every operand
        if (!RunOperation(op, a, b, operands, exponent, result, n, context.Dialect.ZeroBasePowerIsZero)) return false;
        stack[depth++] = {result, 0};
    }
    for (std::size_t i = 0; i < n; ++i) out[i] = stack[0].Values ? stack[0].Values[i] : stack[0].Scalar;
    return true;
}

}  // namespace graph2d
