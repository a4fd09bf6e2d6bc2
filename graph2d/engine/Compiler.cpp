/*
 * Turns a formula's text into postfix instructions. Tokenize makes the token text, Translate emits
 * operands at once and holds operators on TTranslator's stack until an equal or weaker one, a
 * closing bracket or the end releases them, and CompileExpression copies the finished work into
 * the program. Operands are not counted here; EvaluateChecked finds a missing one by its stack
 * depth.
 */
#include "graph2d/engine/Compiler.h"

#include <cstdint>

#include "graph2d/engine/Arithmetic.h"
#include "graph2d/engine/Fault.h"
#include "graph2d/engine/Lexer.h"
#include "graph2d/engine/Messages.h"

namespace graph2d {

namespace {

// Relies on the function codes being contiguous from Sin to Trunc; Translate would not take a code
// outside that range for a function.
bool IsFunction(std::uint8_t c) { return c >= code::Sin && c <= code::Trunc; }

// The work state of one compilation; writes only inside its fixed tables.
class TTranslator {
public:
    explicit TTranslator(TInstruction* work) : work_(work) {}

    void Emit(std::uint8_t c, double value = 0) {
        if (count_ >= MaxInstructions) throw CapacityFault("Formula too long: more than 255 instructions");
        work_[count_++] = {c, value};
    }
    void Push(std::uint8_t c) {
        if (depth_ >= MaxStack) throw CapacityFault("Formula nested too deeply: more than 255 pending operators");
        stack_[depth_++] = c;
    }
    // Emits the waiting operators while binds(top) says they bind at least as strongly.
    template <class Binds>
    void PopWhile(Binds binds) {
        while (depth_ > 0 && binds(stack_[depth_ - 1])) Emit(stack_[--depth_]);
    }
    // ")": emits back to the matching "(" and drops it; false when there is none.
    bool CloseBracket() {
        PopWhile([](std::uint8_t c) { return c != '('; });
        if (depth_ == 0) return false;
        --depth_;
        return true;
    }
    void PopAll() {
        PopWhile([](std::uint8_t) { return true; });
    }

private:
    static constexpr int MaxStack = 255;
    TInstruction* work_;  // ProgramSlots of them
    int count_ = 0;
    int depth_ = 0;
    std::uint8_t stack_[MaxStack] = {};
};

// Each of these tests tells whether the waiting operator c goes out before the new one. Equal
// strength counts, which gives left to right: 8 - 3 - 2 becomes 8 3 - 2 -, that is 3. "(" is in
// none of them, so it stops the popping.
bool BindsForAdditive(std::uint8_t c) {
    return IsFunction(c) || c == code::Negate || c == '*' || c == '+' || c == '-' || c == '/' || c == '^';
}
// Negate is absent, so a minus waits for the whole product: -a * b becomes a b * Negate.
bool BindsForMultiplicative(std::uint8_t c) { return IsFunction(c) || c == '*' || c == '/' || c == '^'; }
bool BindsForPower(std::uint8_t c) { return IsFunction(c) || c == '^'; }

// Translates the token text into work; answers the error text, or nullptr on success.
const char* Translate(const std::string& tokens, TInstruction* work) {
    TTranslator t(work);
    int position = 1;
    for (TNumberRead e = ReadNumber(tokens, position); e.Found; e = ReadNumber(tokens, position)) {
        position += e.Kind == NumberKind || e.Kind == BadNumberKind ? e.Length : 1;
        switch (e.Kind) {
            case NumberKind:
                t.Emit(code::Push, e.Value);
                break;
            case BadNumberKind:
                return messages::BadNumber;
            case 'P':
                t.Emit(code::Push, PiDouble);
                break;
            case '(':
                t.Push('(');
                break;
            case ')':
                if (!t.CloseBracket()) return messages::BadExpressionCompile;
                break;
            case '+':
            case '-':
                t.PopWhile(BindsForAdditive);
                t.Push(e.Kind);
                break;
            case '*':
            case '/':
                t.PopWhile(BindsForMultiplicative);
                t.Push(e.Kind);
                break;
            case '^':
                t.PopWhile(BindsForPower);
                t.Push(e.Kind);
                break;
            default:
                // A variable is an operand and goes out at once; Negate and the functions wait for
                // the operand after them. They are pushed without popping, because the operator
                // below still lacks its right operand: 2 ^ -x gives 2 x Negate ^.
                if (FindVariable(e.Kind))
                    t.Emit(e.Kind);
                else if (e.Kind == code::Negate || IsFunction(e.Kind))
                    t.Push(e.Kind);
                else
                    return messages::BadExpressionCompile;  // the lexer lets nothing else through
                break;
        }
    }
    t.PopAll();
    return nullptr;
}

}  // namespace

void CompileExpression(const TFormulaContext& context, const std::string& text, std::string& errorText,
                       TCompiledProgram& program) {
    std::string tokens;
    if (!Tokenize(text, context.Dialect, tokens)) {
        errorText = messages::BadExpressionCompile;
        return;
    }
    TInstruction work[ProgramSlots];  // only the slots: the fast layout is made in place
    if (const char* message = Translate(tokens, work)) {
        errorText = message;
        return;
    }
    // Reached only once translation has succeeded. All slots are overwritten, so nothing of a
    // longer earlier program remains. Clearing errorText is what lets EvaluateCompiled run again
    // after a failed compilation.
    for (int i = 0; i < ProgramSlots; ++i) program.SetSlot(i, work[i]);
    PrepareProgram(program);
    errorText.clear();
}

}  // namespace graph2d
