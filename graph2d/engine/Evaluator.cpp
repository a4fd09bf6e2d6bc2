#include "graph2d/engine/Evaluator.h"

#include <algorithm>
#include <iterator>

#include "graph2d/engine/Compiler.h"
#include "graph2d/engine/Messages.h"
#include "graph2d/engine/Operations.h"

namespace graph2d {

namespace {

void LoadVariables(const TFormulaContext& c, double* cells) {
    cells[0] = c.VarX, cells[1] = c.VarY, cells[2] = c.VarT, cells[3] = c.VarR;
    cells[4] = c.VarS, cells[5] = c.VarZ, cells[6] = c.VarK, cells[7] = c.VarN;
}

double Fail(std::string& errorText, const char* message) {
    errorText = message;
    return 0;
}

// Threaded dispatch: every handler jumps straight to the next one's, which gives the
// branch predictor one jump per operation to learn instead of one for all, and the
// accumulator stays in a register from one operation to the next.
// Labels as values are a GNU extension that g++ and clang++ both provide.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
[[gnu::optimize("no-tree-loop-distribute-patterns", "no-crossjumping", "no-gcse")]]
double RunFast(const TFormulaContext& draw2D, const TFastProgram& fast, std::string& errorText) {
#define FORMS(op) &&op##_Acc, &&op##_Cell, &&op##_Cells
    static const void* const Handlers[] = {
        FORMS(Add), FORMS(Subtract), FORMS(Multiply), FORMS(Divide), FORMS(Power), FORMS(PowerInt),
        FORMS(Square), FORMS(Cube), FORMS(Negate), FORMS(Sin), FORMS(Cos), FORMS(Exp), FORMS(Ln),
        FORMS(Arctan), FORMS(Tan), FORMS(Sqr), FORMS(Sqrt), FORMS(Abs), FORMS(Arcsin), FORMS(Arccos),
        FORMS(Fa), FORMS(Trunc), &&Stop,
    };
#undef FORMS
    static_assert(std::size(Handlers) == static_cast<std::size_t>(TFastOp::Stop) * 3 + 1);
    double f[frame::Size];
    LoadVariables(draw2D, f + frame::Variables);
    for (int i = 0; i < fast.ConstCount; ++i)  // a plain loop: a block copy starts slowly
        f[frame::Constants + i] = fast.Constants[i];
    const bool zeroBase = draw2D.Dialect.ZeroBasePowerIsZero;
    const TFastInstruction* ins = fast.Ops;
    const char* message = nullptr;
    double acc = 0;
    double out;

#define NEXT goto* Handlers[(++ins)->Handler]
#define A f[ins->A]
#define B f[ins->B]
#define SAVE f[ins->Dst] = acc
#define FAIL_ON(call)               \
    if ((message = call)) [[unlikely]] \
        goto failed;
// Each operation in its three forms; x and y stand for its operands. The checked ones
// answer a message and leave their value in out.
#define BINARY(op, expr)                                                 \
    op##_Acc : { const double x = acc, y = B; acc = expr; NEXT; }       \
    op##_Cell : { const double x = A, y = acc; acc = expr; NEXT; }      \
    op##_Cells : { SAVE; const double x = A, y = B; acc = expr; NEXT; }
#define CHECKED_BINARY(op, call)                                                         \
    op##_Acc : { const double x = acc, y = B; FAIL_ON(call) acc = out; NEXT; }          \
    op##_Cell : { const double x = A, y = acc; FAIL_ON(call) acc = out; NEXT; }         \
    op##_Cells : { SAVE; const double x = A, y = B; FAIL_ON(call) acc = out; NEXT; }
#define UNARY(op, expr)                                     \
    op##_Acc : { const double x = acc; acc = expr; NEXT; } \
    op##_Cell : { SAVE; const double x = A; acc = expr; NEXT; } \
    op##_Cells : goto Stop;
#define CHECKED_UNARY(op, call)                                             \
    op##_Acc : { const double x = acc; FAIL_ON(call) acc = out; NEXT; }    \
    op##_Cell : { SAVE; const double x = A; FAIL_ON(call) acc = out; NEXT; } \
    op##_Cells : goto Stop;

    goto* Handlers[ins->Handler];
    BINARY(Add, graph2d::Add(x, y))
    BINARY(Subtract, graph2d::Subtract(x, y))
    BINARY(Multiply, graph2d::Multiply(x, y))
    CHECKED_BINARY(Divide, graph2d::Divide(x, y, out))
    CHECKED_BINARY(Power, graph2d::Power(x, y, zeroBase, out))
    CHECKED_UNARY(PowerInt, graph2d::PowerInt(x, ins->N, out))
    UNARY(Square, graph2d::Square(x))
    UNARY(Cube, graph2d::Cube(x))
    UNARY(Negate, graph2d::Negate(x))
    UNARY(Sin, graph2d::Sin(x))
    UNARY(Cos, graph2d::Cos(x))
    UNARY(Exp, graph2d::Exp(x))
    CHECKED_UNARY(Ln, graph2d::Ln(x, out))
    UNARY(Arctan, graph2d::Arctan(x))
    CHECKED_UNARY(Tan, graph2d::Tan(x, out))
    UNARY(Sqr, graph2d::Sqr(x))
    CHECKED_UNARY(Sqrt, graph2d::Sqrt(x, out))
    UNARY(Abs, graph2d::Abs(x))
    CHECKED_UNARY(Arcsin, graph2d::Arcsin(x, out))
    CHECKED_UNARY(Arccos, graph2d::Arccos(x, out))
    CHECKED_UNARY(Fa, graph2d::Fa(x, out))
    UNARY(Trunc, graph2d::Trunc(x))
#undef FAIL_ON
#undef UNARY
#undef CHECKED_UNARY
#undef BINARY
#undef CHECKED_BINARY
#undef SAVE
#undef A
#undef B
#undef NEXT
Stop:
    f[frame::Scratch] = acc;
    return f[fast.Result];
failed:
    return Fail(errorText, message);
}
#pragma GCC diagnostic pop

}  // namespace

double EvaluateChecked(const TFormulaContext& draw2D, const TCompiledProgram& program, std::string& errorText) {
    double variables[8];
    LoadVariables(draw2D, variables);
    double stack[ProgramSlots];
    int depth = 0;
    for (int i = 0; i < ProgramSlots && program.Slots[i].Code != code::End; ++i) {
        const TInstruction& slot = program.Slots[i];
        TFastOp op{};
        int operands = 0;
        if (!DecodeInstruction(slot.Code, op, operands) || depth < operands)
            return Fail(errorText, messages::BadExpression);
        if (operands == 0) {
            const char* order = "XYTRSZKN";
            stack[depth++] = slot.Code == code::Push ? slot.Value : variables[std::find(order, order + 8, slot.Code) - order];
            continue;
        }
        depth -= operands;
        const double a = stack[depth];
        const double b = operands == 2 ? stack[depth + 1] : a;
        std::int32_t n = 0;
        if (const char* message = Apply(op, n, a, b, draw2D.Dialect.ZeroBasePowerIsZero, stack[depth]))
            return Fail(errorText, message);
        ++depth;
    }
    if (depth != 1)
        return Fail(errorText, messages::BadExpression);
    return stack[0];
}

double EvaluateCompiled(const TFormulaContext& draw2D, const TCompiledProgram& program, std::string& errorText) {
    if (!errorText.empty()) [[unlikely]] {
        if (errorText == messages::BadExpressionCompile || errorText == messages::BadNumber)
            return 0;
        errorText.clear();
    }
    if (program.Fast.Ready) [[likely]]
        return RunFast(draw2D, program.Fast, errorText);
    return EvaluateChecked(draw2D, program, errorText);
}

double EvaluateExpression(const TFormulaContext& draw2D, const std::string& text, std::string& errorText) {
    TCompiledProgram program;
    CompileExpression(draw2D, text, errorText, program);
    return EvaluateCompiled(draw2D, program, errorText);
}

}  // namespace graph2d
