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

}  // namespace

// The program's fast layout (Ready) proves its slots well formed: every operation finds
// its operands, and one value is left.
bool FixAllBut(const TFormulaContext& context, const TCompiledProgram& program, std::uint8_t varying,
               TCompiledProgram& out) {
    if (!program.Fast().Ready) return false;
    TValue stack[ProgramSlots];
    int depth = 0, length = 0;
    const auto emit = [&](const TInstruction& slot) { out.SetSlot(length++, slot); };
    // The waiting values among the top `count`, as pushes.
    const auto writeOut = [&](int count) {
        for (int i = depth - count; i < depth; ++i)
            if (!stack[i].Written) {
                emit({code::Push, stack[i].Value});
                stack[i].Written = true;
            }
    };
    for (int i = 0; i < ProgramSlots && program[i].Code != code::End; ++i) {
        const TInstruction& slot = program[i];
        TFastOp op{};
        int operands = 0;
        DecodeInstruction(slot.Code, op, operands);
        if (operands == 0) {
            if (slot.Code == varying) {
                writeOut(depth);
                emit(slot);
                stack[depth++] = {true, 0};
            } else {
                const double value = slot.Code == code::Push ? slot.Value : context.*FindVariable(slot.Code)->Field;
                stack[depth++] = {false, value};
            }
            continue;
        }
        // Waiting values lie on top: the operands are all fixed where the lowest is.
        if (stack[depth - operands].Written) {
            writeOut(operands);
            emit(slot);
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
    writeOut(1);  // a push for each value written, made of one or more slots: it fits
    out.SetSlot(length, {code::End, 0});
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

// At least one operand varies. Only the operations of two that a program's slots hold
// meet every shape; a function's operand varies, and the layout's quotient and powers
// have a fixed b (`b` of a function is fixed too, and unread).
template <TFastOp Op>
bool RunShaped(TColumnValue a, TColumnValue b, std::int32_t exponent, double* out, std::size_t n,
               bool zeroBasePowerIsZero) {
    constexpr bool EveryShape = Op == TFastOp::Add || Op == TFastOp::Subtract || Op == TFastOp::Multiply ||
                                Op == TFastOp::Divide || Op == TFastOp::Power;
    if constexpr (EveryShape) {
        if (!a.Values) return Run<Op, true, false>(a, b, exponent, out, n, zeroBasePowerIsZero);
        if (b.Values) return Run<Op, false, false>(a, b, exponent, out, n, zeroBasePowerIsZero);
    }
    return Run<Op, false, true>(a, b, exponent, out, n, zeroBasePowerIsZero);
}

// The operations a compiled program's slots hold (DecodeInstruction), and those the
// fast layout puts for a constant operand, with the same values.
bool RunOperation(TFastOp op, TColumnValue a, TColumnValue b, std::int32_t exponent, double* out, std::size_t n,
                  bool zeroBasePowerIsZero) {
    switch (op) {
#define PLANE_COLUMN_CASE(name) \
    case TFastOp::name:         \
        return RunShaped<TFastOp::name>(a, b, exponent, out, n, zeroBasePowerIsZero);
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
    // Each depth of the stack keeps its values in its own row of scratch. The fast layout
    // (Ready) proves the slots well formed.
    int depth = 0, deepest = 0;
    for (int i = 0; i < ProgramSlots && program[i].Code != code::End; ++i) {
        TFastOp op{};
        int operands = 0;
        DecodeInstruction(program[i].Code, op, operands);
        depth += operands == 0 ? 1 : 1 - operands;
        deepest = std::max(deepest, depth);
    }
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
            if (op == TFastOp::Power && WholeNumber(b.Scalar, exponent)) {
                op = exponent == 2 ? TFastOp::Square : exponent == 3 ? TFastOp::Cube : TFastOp::PowerInt;
            } else if (op == TFastOp::Divide && !BelowEps(b.Scalar)) {
                op = TFastOp::Quotient;
            }
        }
        double* result = scratch.data() + n * depth;  // a's own row, or a row above every operand
        if (!RunOperation(op, a, b, exponent, result, n, context.Dialect.ZeroBasePowerIsZero)) return false;
        stack[depth++] = {result, 0};
    }
    for (std::size_t i = 0; i < n; ++i) out[i] = stack[0].Values ? stack[0].Values[i] : stack[0].Scalar;
    return true;
}

}  // namespace graph2d
