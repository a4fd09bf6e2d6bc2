/*
 * Compiles formula texts and compares the resulting postfix programs, written as one line by
 * DumpProgram, with the expected ones. Later tests reuse one program and error string across
 * calls, to show that a rejected text leaves the old program in place, whether it is reported by a
 * message or by a CapacityFault.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/graph2d/engine/EngineTestSupport.h"

namespace graph2d {
namespace {

using testing::DumpProgram;

struct CompileCase {
    const char* Text;
    const char* Program;
};

// Operators of equal rank group from the left, powers included: 2^3^2 is (2^3)^2 = 64, not 512. A
// leading minus (199) is applied after powers and products but before a sum, so -x*y negates the
// product and -x+y only x. The table also fixes what is accepted leniently: a missing operand,
// empty brackets, 2x without an operator, and a comma as decimal point.
const CompileCase CompileCases[] = {
    {"-2^3", "$2 $3 ^ 199"},
    {"2*pi", "$2 $3.141592653589793 *"},
    {"sin(x)^2", "X 200 $2 ^"},
    {"x^3+y^3-9*x*y", "X $3 ^ Y $3 ^ + $9 X * Y * -"},
    {"(1+1/(k*x))^(k*x)", "$1 $1 K X * / + K X * ^"},
    {"9*sin(2*t)*cos(t)", "$9 $2 T * 200 * T 201 *"},
    {"2^3^2", "$2 $3 ^ $2 ^"},
    {"8/4/2", "$8 $4 / $2 /"},
    {"1-2-3", "$1 $2 - $3 -"},
    {"-x*y", "X Y * 199"},
    {"-x+y", "X 199 Y +"},
    {"-sin(x)", "X 200 199"},
    {"2^sin(x)", "$2 X 200 ^"},
    {"2*3+4*5", "$2 $3 * $4 $5 * +"},
    {"x/y^2*z", "X Y $2 ^ / Z *"},
    {"((x))", "X"},
    {"x+", "X +"},
    {"*x", "X *"},
    {"2x", "$2 X"},
    {"()", ""},
    {"sin()", "200"},
    {"1,5*r+s-z/n", "$1.5 R * S + Z N / -"},
    {"sqrt(abs(-x))", "X 199 208 207"},
    {"fa(3)+arctan(1)-exp(ln(2))", "$3 211 $1 204 + $2 203 202 -"},
};

TEST(CompileExpression, Programs) {
    const TFormulaContext context;
    for (const CompileCase& c : CompileCases) {
        TCompiledProgram program;
        std::string error = "Dělení nulou";  // a pending message is cleared by a success
        CompileExpression(context, c.Text, error, program);
        EXPECT_EQ(error, "") << c.Text;
        EXPECT_EQ(DumpProgram(program), c.Program) << c.Text;
    }
}

TEST(CompileExpression, TruncInItsDialect) {
    TFormulaContext context;
    context.Dialect.Trunc = true;
    TCompiledProgram program;
    std::string error;
    CompileExpression(context, "trunc(x)+1", error, program);
    EXPECT_EQ(DumpProgram(program), "X 212 $1 +");
}

TEST(CompileExpression, FailureKeepsTheOldProgram) {
    const struct {
        const char* Text;
        const char* Message;
    } cases[] = {
        {")x(", "Chybny vyraz"},     {"x)+(1", "Chybny vyraz"}, {"1..5", "Chybne cislo"},
        {"x+1.2.3", "Chybne cislo"}, {"sin x", "Chybny vyraz"}, {"", "Chybny vyraz"},
    };
    const TFormulaContext context;
    for (const auto& c : cases) {
        TCompiledProgram program;
        std::string error;
        CompileExpression(context, "x+1", error, program);
        CompileExpression(context, c.Text, error, program);
        EXPECT_EQ(error, c.Message) << c.Text;
        EXPECT_EQ(DumpProgram(program), "X $1 +") << c.Text;
    }
}

// A sum of n ones compiles to n pushes and n - 1 additions, 2n - 1 instructions in all: 128 ones
// give 255.
std::string Sum(int ones) {
    std::string text = "1";
    for (int i = 1; i < ones; ++i) text += "+1";
    return text;
}

TEST(CompileExpression, CapacityOfTheProgram) {
    const TFormulaContext context;
    TCompiledProgram program;
    std::string error;
    CompileExpression(context, Sum(128), error, program);  // 255 instructions
    ASSERT_EQ(error, "");
    EXPECT_EQ(program[254].Code, '+');
    EXPECT_EQ(program[255].Code, code::End);
    EXPECT_EQ(EvaluateCompiled(context, program, error), 128);
    EXPECT_EQ(error, "");

    // The negation makes 256 instructions, which leaves no room for the end code that sat in slot
    // 255 above.
    EXPECT_THROW(CompileExpression(context, "-(" + Sum(128) + ")", error, program), CapacityFault);  // one more
    EXPECT_THROW(CompileExpression(context, Sum(5000), error, program), CapacityFault);
    EXPECT_EQ(EvaluateCompiled(context, program, error), 128);  // untouched by the faults
}

TEST(CompileExpression, CapacityOfTheOperatorStack) {
    const TFormulaContext context;
    TCompiledProgram program;
    std::string error;
    const auto nested = [](int depth) { return std::string(depth, '(') + "x" + std::string(depth, ')'); };
    // Brackets add no instructions, so the program stays a single X and only the nesting depth is
    // under test: 255 open brackets fit, one more faults.
    CompileExpression(context, nested(255), error, program);
    EXPECT_EQ(error, "");
    EXPECT_EQ(DumpProgram(program), "X");
    EXPECT_THROW(CompileExpression(context, nested(256), error, program), CapacityFault);
    EXPECT_THROW(CompileExpression(context, nested(20000), error, program), CapacityFault);
}

}  // namespace
}  // namespace graph2d
