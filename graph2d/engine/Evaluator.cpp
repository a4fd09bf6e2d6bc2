#include "graph2d/engine/Evaluator.h"

#include <algorithm>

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

double RunFast(const TFormulaContext& draw2D, const TFastProgram& fast, std::string& errorText) {
    double f[frame::Size];
    LoadVariables(draw2D, f + frame::Variables);
    std::copy_n(fast.Constants, fast.ConstCount, f + frame::Constants);
    const bool zeroBase = draw2D.Dialect.ZeroBasePowerIsZero;
    const TFastInstruction* const end = fast.Ops + fast.OpCount;
    for (const TFastInstruction* ins = fast.Ops; ins != end; ++ins)
        if (const char* message = Apply(ins->Op, ins->N, f[ins->A], f[ins->B], zeroBase, f[ins->Dst])) [[unlikely]]
            return Fail(errorText, message);
    return f[fast.Result];
}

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
