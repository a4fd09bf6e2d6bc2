/*
 * Evaluates a postfix program to a double, with a message in errorText and the value 0 on failure.
 * The usual way is a chain of handlers over the fast layout; a checked walk of the slots takes
 * over where that layout is not ready or its end test finds a value that is not finite. errorText
 * is also an input: a message already in it is dealt with before anything runs.
 */
#include "graph2d/engine/Evaluator.h"

#include <cmath>

#include "graph2d/engine/Compiler.h"
#include "graph2d/engine/Messages.h"
#include "graph2d/engine/Operations.h"

namespace graph2d {

namespace {

double Fail(std::string& errorText, const char* message) {
    errorText = message;
    return 0;
}

// A failed compilation stops every evaluation until the next one; any other pending
// message is cleared. Kept apart so that the common path saves no registers.
[[gnu::noinline]] double EvaluateUncommon(const TFormulaContext& context, const TCompiledProgram& program,
                                          std::string& errorText) {
    if (!errorText.empty()) {
        if (errorText == messages::BadExpressionCompile || errorText == messages::BadNumber) return 0;
        errorText.clear();
    }
    if (!program.Fast().Ready) return EvaluateChecked(context, program, errorText);
    // Does not come back here: errorText is now empty and the layout ready, so the call takes the
    // fast path.
    return EvaluateCompiled(context, program, errorText);
}

}  // namespace

double EvaluateChecked(const TFormulaContext& context, const TCompiledProgram& program, std::string& errorText) {
    // A slot pushes at most one value, so the depth cannot pass ProgramSlots.
    double stack[ProgramSlots];
    int depth = 0;
    for (int i = 0; i < ProgramSlots && program[i].Code != code::End; ++i) {
        const TInstruction& slot = program[i];
        TFastOp op{};
        int operands = 0;
        if (!DecodeInstruction(slot.Code, op, operands) || depth < operands)
            return Fail(errorText, messages::BadExpression);
        if (operands == 0) {
            stack[depth++] = slot.Code == code::Push ? slot.Value : context.*FindVariable(slot.Code)->Field;
            continue;
        }
        depth -= operands;
        const double a = stack[depth];
        const double b = operands == 2 ? stack[depth + 1] : a;
        std::int32_t n = 0;
        // The result takes a's cell, hence the copies above: for 7 2 Subtract depth falls from 2
        // to 0, stack[0] becomes 5 and depth 1.
        if (const char* message = Apply(op, n, a, b, context.Dialect.ZeroBasePowerIsZero, stack[depth]))
            return Fail(errorText, message);
        ++depth;
    }
    // Catches an empty program (depth 0) as well as operands left over.
    if (depth != 1) return Fail(errorText, messages::BadExpression);
    return stack[0];
}

double EvaluateCompiled(const TFormulaContext& context, const TCompiledProgram& program, std::string& errorText) {
    if (!errorText.empty() || !program.Fast().Ready) [[unlikely]]
        return EvaluateUncommon(context, program, errorText);
    double cells[FastCells + 1];  // every one is written before it is read; the last is the ResultCell
    const TFastInstruction* first = program.Fast().Ops;
    const double value = first->Handler(first, 0, context, cells, errorText);  // each operation calls the next
    // The whole program runs again from its first slot, so that the failing step can give its
    // message.
    if (program.Fast().TestsAtEnd && !std::isfinite(value)) [[unlikely]]
        return EvaluateChecked(context, program, errorText);
    return value;
}

double EvaluateExpression(const TFormulaContext& context, const std::string& text, std::string& errorText) {
    TCompiledProgram program;
    CompileExpression(context, text, errorText, program);
    // After a failed compilation errorText is not empty, so the unfilled program is never run.
    return EvaluateCompiled(context, program, errorText);
}

}  // namespace graph2d
