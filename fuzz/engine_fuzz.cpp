// Any byte string through the lexer, the compiler and both evaluators: nothing may
// crash, and the fast and the checked evaluator must agree on value, message and fault,
// and so must the program with every variable but y fixed.

#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

#include "graph2d/engine/Engine.h"
#include "tests/graph2d/engine/Outcome.h"

namespace {

using namespace graph2d;

void Compare(const TFormulaContext& context, const TCompiledProgram& program) {
    const TOutcome fast = Outcome([&](std::string& e) { return EvaluateCompiled(context, program, e); });
    const TOutcome checked = Outcome([&](std::string& e) { return EvaluateChecked(context, program, e); });
    if (!(fast == checked)) __builtin_trap();
    // With every variable but y fixed, the same outcome; refused only where it fails.
    TCompiledProgram fixed;
    if (FixAllBut(context, program, 'Y', fixed)) {
        const TOutcome column = Outcome([&](std::string& e) { return EvaluateCompiled(context, fixed, e); });
        if (!(column == fast)) __builtin_trap();
        // The fixed program over several y at once: each value as one by one, or refused
        // (or a fault) where one of them fails.
        const double ys[] = {context.VarY, 0, -1.5, 1e300};
        double values[std::size(ys)];
        std::vector<double> scratch;
        bool all = false;
        try {
            all = EvaluateColumn(context, fixed, 'Y', ys, values, scratch);
        } catch (const Fault&) {
        }
        bool anyFails = false;
        for (std::size_t i = 0; i < std::size(ys); ++i) {
            TFormulaContext at = context;
            at.VarY = ys[i];
            const TOutcome point = Outcome([&](std::string& e) { return EvaluateCompiled(at, fixed, e); });
            anyFails = anyFails || !point.Message.empty() || point.FaultType;
            TOutcome got;
            got.Value = values[i];
            if (all && !(got == point)) __builtin_trap();
        }
        if (all == anyFails) __builtin_trap();
    } else if (program.Fast().Ready && fast.Message.empty() && !fast.FaultType) {
        __builtin_trap();
    }
}

// Bits 0 and 1 choose the dialect, bits 3 to 5 the variables: ordinary values, and values
// that overflow, underflow, divide by zero or leave a domain, several at once, so that
// the order in which the evaluators meet them counts.
TFormulaContext Context(std::uint8_t flags) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    static const double Values[8][5] = {
        // x, y, t, k, n
        {0.5, -2, 3.25, 1e-3, 0},
        {0, 1e300, 3.25, 1e-3, -7},
        {1e200, -1e200, 0, 1e-3, 2},
        {-1e-200, 1e155, -1e-5, 7, 0.5},
        {1e-16, -0.0, 1e308, -1, 1e-300},
        {Inf, NaN, -Inf, 0, 1},
        {2, 3, 0.5, 12, 13},
        {-1, 1, 2147483648.0, 1e-15, -2147483649.0},
    };
    const double* v = Values[(flags >> 3) & 7];
    TFormulaContext c;
    c.Dialect.Trunc = flags & 1;
    c.Dialect.ZeroBasePowerIsZero = flags & 2;
    c.VarX = v[0], c.VarY = v[1], c.VarT = v[2], c.VarK = v[3], c.VarN = v[4];
    return c;
}

// A text: tokenize, read its elements, compile, evaluate both ways.
void FuzzText(const TFormulaContext& context, const std::string& text) {
    std::string tokens;
    if (Tokenize(text, context.Dialect, tokens)) {
        for (int position = 0; position <= static_cast<int>(tokens.size()) + 1; ++position) {
            try {
                ReadNumber(tokens, position);
            } catch (const Fault&) {
            }
        }
    }
    TCompiledProgram program;
    std::string error;
    try {
        CompileExpression(context, text, error, program);
    } catch (const Fault&) {
        return;
    }
    if (error.empty()) Compare(context, program);
}

// Raw slots, nine bytes each: whatever a caller might put into a program by hand.
void FuzzSlots(const TFormulaContext& context, const std::uint8_t* data, std::size_t size) {
    TCompiledProgram program;
    for (int i = 0; i < ProgramSlots && size >= 9; ++i, data += 9, size -= 9) {
        TInstruction slot{data[0]};
        std::memcpy(&slot.Value, data + 1, sizeof(double));
        program.SetSlot(i, slot);
    }
    PrepareProgram(program);
    Compare(context, program);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const TFormulaContext context = Context(data[0]);
    if (data[0] & 4)
        FuzzSlots(context, data + 1, size - 1);
    else
        FuzzText(context, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    return 0;
}
