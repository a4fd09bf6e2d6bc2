#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <typeinfo>

#include "tests/graph2d/engine/EngineTestSupport.h"
#include "tests/graph2d/engine/Outcome.h"
#include "tests/graph2d/engine/PairForms.h"

namespace graph2d {
namespace {

using testing::DumpFast;

struct LayoutCase {
    const char* Text;
    const char* Fast;
};

const LayoutCase LayoutCases[] = {
    // the benchmark's formulas
    {"y-tan(x)", "Tan x; Subtract y acc"},
    {"x^3+y^3-9*x*y", "Add x^3 y^3; Multiply 9 x; SubtractProduct acc y"},
    {"x^2/16+y^2/9-1", "Multiply x^2 0.0625; AddQuotient y^2 9; Subtract acc 1"},
    {"(1+1/(k*x))^(k*x)", "Multiply k x; Divide 1 acc; Add 1 acc; Multiply k x; Power saved acc"},
    {"9*sin(2*t)*cos(t)", "Multiply 2 t; Sin acc; Multiply 9 acc; Cos t; Multiply saved acc"},
    // constants fold; a value that is no operation's result needs a Stop
    {"2*pi*x", "Multiply 6.283185307179586 x"},
    {"-2^2+x", "Add -4 x"},
    {"x", "Stop x"},
    {"sqr(y)", "Stop y^2"},
    {"x^3", "Stop x^3"},
    {"2*3-1", "Stop 5"},
    // powers with a constant exponent
    {"x^5", "PowerInt x 5"},
    {"x^(-1)", "PowerInt x -1"},
    {"(x+1)^2", "Add x 1; Square acc"},
    {"x^0.5", "Power x 0.5"},
    {"2^x", "Power 2 x"},
    // constant divisors
    {"x/3", "Quotient x 3"},
    {"x/0.25", "Multiply x 4"},
    {"x/y", "Divide x y"},
    {"1/x", "Divide 1 x"},
    // a term joins the value before it
    {"sin(x)+2*y", "Sin x; AddProduct 2 y"},
    {"sin(x)-y^2*z", "Sin x; SubtractProduct y^2 z"},
    {"sin(x)+y^3/3", "Sin x; AddQuotient y^3 3"},
    {"sin(x)-y/3", "Sin x; SubtractQuotient y 3"},
    {"sin(x)-y/4", "Sin x; SubtractProduct y 0.25"},
    {"x^2-sin(x)*y", "Square x; Sin x; SubtractProduct acc y"},
    {"x^2+y*sin(x)", "Square x; Sin x; AddProduct y acc"},
    {"x^2-sin(x)/3", "Square x; Sin x; SubtractQuotient acc 3"},
    {"x^2-3/sin(x)", "Square x; Sin x; Divide 3 acc; Subtract saved acc"},
    {"sin(x)+y/z", "Sin x; Divide y z; Add saved acc"},
    {"sin(x)*(y*z)", "Sin x; Multiply y z; Multiply saved acc"},
    {"2*y+sin(x)", "Multiply 2 y; Sin x; Add saved acc"},
    // a power is computed in its turn: before anything after it, and by itself where
    // the operation takes no power
    {"x^2+ln(y)", "Square x; Ln y; Add saved acc"},
    {"ln(y)+x^2", "Ln y; Add acc x^2"},
    {"x^2-y*z", "Square x; SubtractProduct y z"},
    {"sin(x^2)", "Square x; Sin acc"},
    {"-x^2", "Square x; Negate acc"},
    {"(x^2)^2", "Square x; Square acc"},
    {"x^2^0.5", "Square x; Power acc 0.5"},
    {"x^3/y^2", "Divide x^3 y^2"},
    // older values wait in cells
    {"sin(x)*(cos(y)+ln(t))", "Sin x; Cos y; Ln t; Add saved acc; Multiply saved acc"},
    // left to the checked evaluator, which reports in turn what always fails
    {"x/0", "(checked)"},
    {"1/0+x", "(checked)"},
    {"x+0^0.5", "(checked)"},  // a message in one dialect, 0 in the other
    {"10^308*10+x", "(checked)"},
    {"x+", "(checked)"},
};

TEST(FastLayout, Operations) {
    const TFormulaContext context;
    for (const LayoutCase& c : LayoutCases) {
        TCompiledProgram program;
        std::string error;
        CompileExpression(context, c.Text, error, program);
        ASSERT_EQ(error, "") << c.Text;
        EXPECT_EQ(DumpFast(program.Fast()), c.Fast) << c.Text;
    }
}

TFormulaContext Context(double x, double y, double t, TEngineDialect dialect = {}) {
    TFormulaContext c;
    c.VarX = x, c.VarY = y, c.VarT = t, c.VarK = 3, c.VarZ = -0.5;
    c.Dialect = dialect;
    return c;
}

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Values that make the operations overflow, underflow, divide by (almost) zero, leave
// their domain, or see a signed zero, an infinity or a NaN; several at once, so that
// the first of them must win.
const TFormulaContext Contexts[] = {
    Context(0.5, 2, 1.25),
    Context(-3, 0.75, -2),
    Context(0, -0.0, 0),
    Context(1e200, 3, 1),
    Context(2, 1e200, 1e-200),
    Context(1e-170, -1e-170, 1e155),
    Context(1e103, -1e103, 7),
    Context(Inf, 1, 2),
    Context(1, NaN, -Inf),
    Context(1e200, -1e200, 0),
    Context(-1e-200, 1e120, -1e-5),
    Context(0, 1e200, -1),
    Context(-1e-16, 1e-16, 0, {.ZeroBasePowerIsZero = true}),
};

const char* const Formulas[] = {
    "y-tan(x)",
    "x^3+y^3-9*x*y",
    "x^2/16+y^2/9-1",
    "(1+1/(k*x))^(k*x)",
    "9*sin(2*t)*cos(t)",
    "x^2+ln(y)",
    "ln(y)+x^2",
    "y^2+1/x",
    "1/x-y^2",
    "x^3/y^2",
    "x^2*y^3-t",
    "t^3-x^2",
    "sin(x)-y^2*z",
    "sin(x)+y^3/3",
    "sin(x)-y/3",
    "sin(x)+2*y",
    "sin(x)-y/4",
    "sqrt(x)+y^2/t",
    "x/0.25-y/3",
    "x^2/0.000000000000001",
    "x^(-2)+y^0.5",
    "(x+1)^2-(y-1)^3",
    "sqr(x)+sqr(y)-t^2",
    "x^2^0.5+y^3^2",
    "-x^2-y^3",
    "sin(x^2)*cos(y^3)",
    "x^2",
    "y^3",
    "x",
    "z^(-1)+x^7",
    "abs(x)^y+t^k",
    "fa(k)*x^2",
    "exp(x)-exp(y)",
    "arcsin(x)+arccos(y)-x^2",
    "x*(y*(t*(x-y)))",
    "x^2+y^2+t^2+x^3+y^3+t^3-x*y*t",
    "0^y+x",
    "x^0.5+y^(1/3)",
    "x^2-sin(x)*y",
    "x^2+y*sin(x)",
    "x^2-sin(x)/3",
    "x^2-3/sin(x)",
    "ln(x)-ln(y)*t^3",
    "t-y^3*ln(x)/7",
};

// Each case in both forms of the pairs, which the programs' operations take.
class FastLayoutForms : public testing::TPairForms {};
PLANE_PAIR_FORMS(FastLayoutForms);

TEST_P(FastLayoutForms, AgreesWithTheCheckedEvaluator) {
    for (const TFormulaContext& context : Contexts) {
        for (const char* text : Formulas) {
            TCompiledProgram program;
            std::string error;
            CompileExpression(context, text, error, program);
            ASSERT_EQ(error, "") << text;
            ASSERT_TRUE(program.Fast().Ready) << text;
            const TOutcome fast = Outcome([&](std::string& e) { return EvaluateCompiled(context, program, e); });
            const TOutcome checked = Outcome([&](std::string& e) { return EvaluateChecked(context, program, e); });
            EXPECT_EQ(fast, checked) << text << " at x=" << context.VarX << " y=" << context.VarY
                                     << " t=" << context.VarT;
        }
    }
}

// Squares and cubes whose exact value lies within 2^-64 of a midpoint between doubles,
// where rounding through Extended gives the other double (worked in exact rationals);
// the other variable, 1, keeps the rest exact. Each variable on either side.
TEST_P(FastLayoutForms, PowersOfTwoVariablesRoundThroughExtended) {
    struct TCase {
        const char* Text;     // with x = V and y = 1
        const char* Swapped;  // x and y swapped, with y = V and x = 1
        double V, Expected;
    };
    // "+ 1" and "- 1" are exact: the power rounded through Extended, then the other
    // variable's 1 added or taken with no rounding.
    const TCase cases[] = {
        {"x^2*y^2", "y^2*x^2", 0x1.70da6371f9666p+0, 0x1.09ba4c1a98e24p+1},  // once rounded: ...e23p+1
        {"x^2+y^3", "y^2+x^3", 0x1.b32fbcfba26a3p+0, 0x1.71e5a2930cee8p+1 + 1},
        {"x^3*y^2", "y^3*x^2", 0x1.33bb656575bdcp+0, 0x1.bcab98379e8b6p+0},  // the cube's second product
        {"x^3-y^3", "y^3-x^3", 0x1.5c707424be715p+0, 0x1.42c0f93336bc6p+1 - 1},
    };
    for (const TCase& c : cases)
        for (const bool swapped : {false, true}) {
            const TFormulaContext context = swapped ? Context(1, c.V, 0) : Context(c.V, 1, 0);
            const char* text = swapped ? c.Swapped : c.Text;
            std::string error;
            EXPECT_EQ(EvaluateExpression(context, text, error), c.Expected) << text;
            EXPECT_EQ(error, "");
        }
}

TEST(FastLayout, DeepProgramsUseEveryCell) {
    // 84 sines, each one saving the one before: the cells run up to the stack's depth.
    std::string text;
    for (int i = 0; i < 84; ++i) text += "sin(x)+(";
    text += "x" + std::string(84, ')');
    const TFormulaContext context = Context(0.5, 0, 0);
    TCompiledProgram program;
    std::string error;
    CompileExpression(context, text, error, program);
    ASSERT_EQ(error, "");
    ASSERT_TRUE(program.Fast().Ready);
    EXPECT_EQ(program.Fast().OpCount, 84 + 84);
    const double checked = EvaluateChecked(context, program, error);
    EXPECT_EQ(EvaluateCompiled(context, program, error), checked);
}

}  // namespace
}  // namespace graph2d
