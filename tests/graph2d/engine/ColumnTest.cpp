// A program with every variable but y fixed gives, at every y, the outcome of the whole
// program: the same value to the bit, the same message, the same fault; and so does
// the fixed program run over a whole column at once, or it refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <vector>

#include "graph2d/engine/Engine.h"
#include "graph2d/engine/elementary/BitCast.h"
#include "tests/graph2d/engine/Outcome.h"

namespace graph2d {
namespace {

TCompiledProgram Compile(const TFormulaContext& context, const char* text) {
    TCompiledProgram program;
    std::string error;
    CompileExpression(context, text, error, program);
    EXPECT_EQ(error, "") << text;
    return program;
}

TOutcome Evaluated(const TFormulaContext& context, const TCompiledProgram& program) {
    return Outcome([&](std::string& error) { return EvaluateCompiled(context, program, error); });
}

TEST(FixAllBut, EveryPointHasTheWholeProgramsOutcome) {
    // Curves, a fixed part that fails somewhere (ln, the tangent, a division), a varying
    // part that fails (1/y, the root, an overflow), constants, y alone, x alone.
    const char* formulas[] = {
        "y-tan(x)",
        "x^3+y^3-9*x*y",
        "x^2/16+y^2/9-1",
        "(1+1/(k*x))^(k*x)+y",
        "sin(x)*y/(x-1)",
        "ln(x)+y",
        "1/y+ln(x)",
        "x*10^200*10^200+y",
        "y*10^200*10^200",
        "sqrt(y-x)",
        "2+3",
        "y",
        "x",
        "-x+y*exp(-x^2)",
        "(y-x)^(k/3)",
        "arcsin(x/3)+y^2",
        "x-(k-y)/(x+1)",
    };
    const double xs[] = {-2, -0.5, -0.0, 0, 1, 1.5707963267948966, 2.5, 1e300};
    const double ys[] = {-3, -0.0, 0, 0.5, 2, 1e300};
    for (const char* text : formulas) {
        TFormulaContext context;
        context.VarK = 3;
        const TCompiledProgram program = Compile(context, text);
        for (const double x : xs) {
            context.VarX = x;
            TCompiledProgram fixed;
            const bool usable = FixAllBut(context, program, 'Y', fixed);
            // All of the column at once: the same values, or refused where a point fails.
            if (usable) {
                double column[std::size(ys)];
                std::vector<double> scratch;
                bool all = false, faulted = false;
                try {
                    all = EvaluateColumn(context, fixed, 'Y', ys, column, scratch);
                } catch (const Fault&) {
                    faulted = true;
                }
                bool anyFails = false;
                for (std::size_t i = 0; i < std::size(ys); ++i) {
                    context.VarY = ys[i];
                    const TOutcome point = Evaluated(context, program);
                    anyFails = anyFails || !point.Message.empty() || point.FaultType;
                    if (all) {
                        EXPECT_EQ(BitCast<std::uint64_t>(column[i]), BitCast<std::uint64_t>(point.Value)) << text;
                    }
                }
                EXPECT_EQ(all, !anyFails) << text << " at x = " << x << (faulted ? " (a fault)" : "");
            }
            for (const double y : ys) {
                context.VarY = y;
                const TOutcome whole = Evaluated(context, program);
                if (usable) {
                    EXPECT_EQ(Evaluated(context, fixed), whole) << text << " at x = " << x << ", y = " << y;
                } else {
                    // Refused only where a fixed part fails, which every point then meets.
                    EXPECT_TRUE(!whole.Message.empty() || whole.FaultType) << text << " at x = " << x;
                }
            }
        }
    }
}

TEST(FixAllBut, TheFixedPartsAreEvaluatedOnce) {
    TFormulaContext context;
    context.VarX = 0.5;
    const TCompiledProgram program = Compile(context, "y-tan(x)");
    std::string error;
    const double tangent = EvaluateExpression(context, "tan(x)", error);
    TCompiledProgram fixed;
    ASSERT_TRUE(FixAllBut(context, program, 'Y', fixed));
    EXPECT_EQ(fixed[0].Code, 'Y');
    EXPECT_EQ(fixed[1].Code, code::Push);
    EXPECT_EQ(fixed[1].Value, tangent);
    EXPECT_EQ(fixed[2].Code, code::Subtract);
    EXPECT_EQ(fixed[3].Code, code::End);
    // It reads x no more.
    context.VarX = 7;
    context.VarY = 1;
    EXPECT_EQ(Evaluated(context, fixed).Value, Subtract(1, tangent));
}

TEST(FixAllBut, RefusesWhereFixingWouldChangeWhatIsReported) {
    TFormulaContext context;
    context.VarX = -1;
    TCompiledProgram fixed;
    // A fixed part with a message: "1/y" would report its own first at y = 0.
    EXPECT_FALSE(FixAllBut(context, Compile(context, "1/y+ln(x)"), 'Y', fixed));
    // A fixed part that overflows.
    EXPECT_FALSE(FixAllBut(context, Compile(context, "x*10^200*10^200+y"), 'Y', fixed));
    // A hand-made program without its fast layout: the checked evaluator reports it.
    TCompiledProgram handMade;
    handMade.SetSlot(0, {'Y', 0});
    handMade.SetSlot(1, {code::Add, 0});
    EXPECT_FALSE(FixAllBut(context, handMade, 'Y', fixed));
}

}  // namespace
}  // namespace graph2d
