/*
 * Runs formula texts through one-call evaluation, compile-then-evaluate and the checked evaluator,
 * and expects the same value, message or fault from each. Outcome turns a run into a TOutcome,
 * which is held against a table row for values and messages, or against a fault type where the
 * arithmetic itself fails. The later tests work on a TCompiledProgram and one error string
 * directly. They pin down which messages survive into the next evaluation, and that editing a slot
 * drops the fast layout until PrepareProgram builds it again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tests/graph2d/engine/EngineTestSupport.h"
#include "tests/graph2d/engine/Outcome.h"
#include "tests/graph2d/engine/PairForms.h"

namespace graph2d {
namespace {

constexpr TEngineDialect Plain{};
// Under Plain "trunc(x)" does not even compile, so every row that expects a value from trunc must
// name this dialect.
constexpr TEngineDialect Lumora{.Trunc = true};
// A base of 0, or one as close to it as 1e-16, gives 0 for a positive fractional exponent where
// Plain gives a message. Negative exponents and a base such as -8 are still refused.
constexpr TEngineDialect Vintra{.ZeroBasePowerIsZero = true};

// The four values are exact in binary, so expected results can be worked out by hand: x*y+t*k is 1
// + 3.75 = 4.75.
TFormulaContext Context(TEngineDialect dialect = Plain) {
    TFormulaContext c;
    c.VarX = 0.5, c.VarY = 2, c.VarT = 1.25, c.VarK = 3;
    c.Dialect = dialect;
    return c;
}

// The three ways to a value: one call, compile once then evaluate, and the checked
// evaluator that covers programs the fast layout does not.
using TPath = std::function<TOutcome(const TFormulaContext&, const std::string&)>;
const std::pair<const char*, TPath> Paths[] = {
    {"EvaluateExpression",
     [](const TFormulaContext& c, const std::string& text) {
         return Outcome([&](std::string& error) { return EvaluateExpression(c, text, error); });
     }},
    {"CompileExpression+EvaluateCompiled",
     [](const TFormulaContext& c, const std::string& text) {
         return Outcome([&](std::string& error) {
             TCompiledProgram program;
             // A compile message is deliberately not tested for here: EvaluateCompiled receives
             // the same string and has to leave the message standing.
             CompileExpression(c, text, error, program);
             return EvaluateCompiled(c, program, error);
         });
     }},
    {"EvaluateChecked",
     [](const TFormulaContext& c, const std::string& text) {
         return Outcome([&](std::string& error) {
             TCompiledProgram program;
             CompileExpression(c, text, error, program);
             // This path stops by itself after a failed compilation, so the compile message
             // reaches the outcome with the value 0.
             return error.empty() ? EvaluateChecked(c, program, error) : 0.0;
         });
     }},
};

struct ValueCase {
    const char* Text;
    double Value;
    // Empty means the row expects a value; otherwise the text must match exactly and Value is not
    // compared.
    const char* Message = "";
    TEngineDialect Dialect = Plain;
};

const char* const PowerBase = "Nepřípustný základ reálné mocniny";
// The accents matter: this spelling comes from running a program, while "Chybny vyraz" without
// them comes from compiling. A row thus also fixes the stage at which a text is refused.
const char* const Bad = "Chybný výraz";

// Some rows fix behaviour that differs from common conventions. Powers group from the left, so
// 2^3^2 is 8^2 = 64, and the minus in -2^2 applies after the power. Trunc cuts the fraction and
// then takes one more off a negative argument: -2.5 gives -3, but the whole number -3 gives -4,
// where a floor would leave it alone.
const ValueCase ValueCases[] = {
    // binding and the variables (x = 0.5, y = 2, t = 1.25, k = 3, the rest 0)
    {"2^3^2", 64},
    {"-2^2", -4},
    {"2*3+4*5", 26},
    {"8/4/2", 1},
    {"1-2-3", -4},
    {"-x*y", -1},
    {"-x+y", 1.5},
    {"x*y+t*k", 4.75},
    {"r+s+z+n", 0},
    {"sin(x)^2-sin(x)*sin(x)", 0},
    {"1,5+pi", 4.641592653589793},
    {"+x", 0.5},
    // each operation in extended precision, rounded to double: not the same as plain double
    {"335819070*3988132.33", 1339290890097533.0},
    {"24314/536712", 0.045301763329308825},
    {"1.1^50", 117.39085287969573},
    {"1.01^1000", 20959.155637813827},
    {"y^x", 1.4142135623730951},
    {"4^0.5", 2},
    // powers
    {"(-2)^3", -8},
    {"0^0", 1},
    {"2^(-2)", 0.25},
    {"x^(-1)", 2},
    {"(-x)^y", 0.25},
    {"0.5^1074", 4.9406564584124654e-324},
    {"0.5^1075", 0},
    {"(-8)^(1/3)", 0, PowerBase},
    {"0^(-1)", 0, PowerBase},
    {"0^0.5", 0, PowerBase},
    {"0.000000000000001^0.5", 3.1622776601683794e-08},
    {"0.0000000000000001^0.5", 0, PowerBase},
    {"0^0.5", 0, "", Vintra},
    {"0.0000000000000001^0.5", 0, "", Vintra},
    {"(-0.0000000000000001)^0.5", 0, "", Vintra},
    {"(-8)^(1/3)", 0, PowerBase, Vintra},
    {"0^(-1)", 0, PowerBase, Vintra},
    {"0^(-0.5)", 0, PowerBase, Vintra},
    // division
    {"1/0", 0, "Dělení nulou"},
    {"1/0.0000000000000001", 0, "Dělení nulou"},
    {"x/(y-2)", 0, "Dělení nulou"},
    // functions and their domains
    {"ln(0)", 0, "Nepřípustný argument logaritmu"},
    {"ln(0.0000000000000001)", 0, "Nepřípustný argument logaritmu"},
    {"ln(1)", 0},
    {"exp(0)", 1},
    {"sqrt(-1)", 0, "Záporný argument odmocniny"},
    {"sqrt(0)", 0},
    {"sqrt(2)", 1.4142135623730951},
    {"sqr(-3)", 9},
    {"abs(-x)", 0.5},
    {"arctan(0)", 0},
    {"tan(pi/2)", 0, "Nedefinovaný tangens"},
    {"tan(0)", 0},
    {"sin(0)+cos(0)", 1},
    {"sin(2^63)+cos(2^63)", 0},
    {"tan(2^63)", 0, "Nedefinovaný tangens"},
    {"arcsin(1)", 1.5707963267948966},
    {"arcsin(-1)", -1.5707963267948966},
    {"arcsin(0)", 0},
    {"arccos(-1)", 3.141592653589793},
    {"arccos(1)", 0},
    {"arccos(0)", 1.5707963267948966},
    {"arcsin(1.0000001)", 0, "Nepřípustný argument arcsin"},
    {"arccos(-1.5)", 0, "Nepřípustný argument arccos"},
    {"fa(0)", 1},
    {"fa(1)", 1},
    {"fa(5)", 120},
    {"fa(12)", 479001600},
    {"fa(2.5)", 0, "Nepřípustný argument faktoriálu"},
    {"fa(-1)", 0, "Nepřípustný argument faktoriálu"},
    {"fa(-10000000000)", 0, "Nepřípustný argument faktoriálu"},
    {"(10^(-200))^(-2)", 0, PowerBase},
    {"trunc(2.7)", 2, "", Lumora},
    {"trunc(-0.5)", -1, "", Lumora},
    {"trunc(-3)", -4, "", Lumora},
    {"trunc(-2.5)", -3, "", Lumora},
    {"trunc(0)", 0, "", Lumora},
    // programs that only fail when they run
    {"2x", 0, Bad},
    {"x+", 0, Bad},
    {"*x", 0, Bad},
    {"()", 0, Bad},
    {"sin()", 0, Bad},
    {"2pi", 0, Bad},
    {"Pi(2)", 0, Bad},
    {"(1)(2)", 0, Bad},
    {"1/0+", 0, "Dělení nulou"},  // the division runs before the missing operand shows
    {"ln(0)*", 0, "Nepřípustný argument logaritmu"},
    // compile failures pass through
    {")x(", 0, "Chybny vyraz"},
    {"1..5", 0, "Chybne cislo"},
    {"", 0, "Chybny vyraz"},
    {"trunc(x)", 0, "Chybny vyraz"},
};

// Each case in both forms of the pairs, which the programs' operations take.
class EvaluateForms : public testing::TPairForms {};
PLANE_PAIR_FORMS(EvaluateForms);

TEST_P(EvaluateForms, ValuesAndMessagesOnEveryPath) {
    for (const auto& [pathName, path] : Paths) {
        for (const ValueCase& c : ValueCases) {
            const TOutcome out = path(Context(c.Dialect), c.Text);
            SCOPED_TRACE(std::string(pathName) + ": " + c.Text);
            // A domain error has to arrive as a message; a thrown fault fails the row even if its
            // text expects an error.
            EXPECT_FALSE(out.FaultType) << out;
            EXPECT_EQ(out.Message, c.Message);
            if (out.Message.empty()) {
                // The comparison has no tolerance, so a change in how an operation rounds shows up
                // here. It does not tell 0 from -0.
                EXPECT_EQ(out.Value, c.Value);
            }
        }
    }
}

TEST(Evaluate, DivisorJustAboveTheThreshold) {
    // The double nearest 1e-15 lies just above the threshold, so it divides.
    for (const auto& [pathName, path] : Paths) {
        const TOutcome out = path(Context(), "1/0.000000000000001");
        EXPECT_EQ(out.Message, "") << pathName;
        // Doubles near 1e15 lie 0.125 apart, so the tolerance of 1 allows for the rounding of the
        // literal and of the quotient.
        EXPECT_NEAR(out.Value, 1e15, 1) << pathName;
    }
}

// The fault type is a template argument because IsFault takes it as one; the dialect is passed on
// since trunc needs Lumora.
template <class F>
void ExpectFaultOnEveryPath(const char* text, TEngineDialect dialect) {
    for (const auto& [pathName, path] : Paths) {
        const TOutcome out = path(Context(dialect), text);
        EXPECT_TRUE(out.IsFault<F>()) << pathName << ": " << text << " gave " << out;
    }
}

TEST(Evaluate, Faults) {
    ExpectFaultOnEveryPath<OverflowFault>("exp(1000)", Plain);
    ExpectFaultOnEveryPath<OverflowFault>("10^308*10", Plain);
    ExpectFaultOnEveryPath<OverflowFault>("2^1024", Plain);
    ExpectFaultOnEveryPath<OverflowFault>("2^(-1024)", Plain);  // the product overflows before 1 / it
    // Each factor is about 8.2e307 and still finite; only their product leaves the range of a
    // double.
    ExpectFaultOnEveryPath<OverflowFault>("exp(709)*exp(709)", Plain);
    ExpectFaultOnEveryPath<ZeroDivideFault>("0.1^(-400)", Plain);  // the product underflows to 0
    // 12! = 479001600 fits a 32-bit integer, 13! = 6227020800 does not. In the next case the
    // argument itself is already too large for one, which is a different fault.
    ExpectFaultOnEveryPath<IntegerOverflowFault>("fa(13)", Plain);
    ExpectFaultOnEveryPath<InvalidOperationFault>("fa(10^10)", Plain);
    ExpectFaultOnEveryPath<InvalidOperationFault>("2^(10^10)", Plain);
    // Rounded to the nearest integer the exponent is 2147483648, one past the 32-bit maximum, so
    // the fault comes even though the exponent is not whole.
    ExpectFaultOnEveryPath<InvalidOperationFault>("x^2147483647.5", Plain);
    ExpectFaultOnEveryPath<InvalidOperationFault>("trunc(2147483648)", Lumora);
    ExpectFaultOnEveryPath<InvalidOperationFault>("trunc(-2147483649)", Lumora);
    // The argument itself fits 32 bits, unlike the two above; taking one more off a negative
    // number is what overflows, hence the other fault type.
    ExpectFaultOnEveryPath<IntegerOverflowFault>("trunc(-2147483648)", Lumora);
}

TEST(Evaluate, BigLiteralIsAFault) {
    std::string error;
    // The literal is 10^309, beyond the largest double of about 1.8e308. No Outcome wraps this
    // call, so the fault is expected as an exception.
    EXPECT_THROW(EvaluateExpression(Context(), "1" + std::string(309, '0'), error), OverflowFault);
}

class PendingMessage : public ::testing::Test {
protected:
    // The context and the error string live through a whole test, so each call sees the message
    // the previous one left.
    TFormulaContext context = Context();
    std::string error;
    TCompiledProgram Compile(const char* text) {
        TCompiledProgram program;
        CompileExpression(context, text, error, program);
        return program;
    }
};

TEST_F(PendingMessage, DomainMessageIsClearedByTheNextEvaluation) {
    const TCompiledProgram program = Compile("1/x");
    context.VarX = 0;
    EvaluateCompiled(context, program, error);
    EXPECT_EQ(error, "Dělení nulou");
    // Variables are read at evaluation, so the same program now gives 1/4 without being compiled
    // again.
    context.VarX = 4;
    EXPECT_EQ(EvaluateCompiled(context, program, error), 0.25);
    EXPECT_EQ(error, "");
}

// Unlike a domain message, a compile message blocks evaluation until another compilation succeeds,
// even for a program that compiled without error.
TEST_F(PendingMessage, CompileMessageStaysAndStopsEveryEvaluation) {
    const TCompiledProgram good = Compile("x+1");
    TCompiledProgram program = good;
    for (const char* text : {"1..5", ")x("}) {
        CompileExpression(context, text, error, program);
        const std::string message = error;
        EXPECT_EQ(EvaluateCompiled(context, program, error), 0);
        // The good program is untouched by the failed compilation; the pending message alone makes
        // it return 0.
        EXPECT_EQ(EvaluateCompiled(context, good, error), 0);
        EXPECT_EQ(error, message);
        Compile("x");  // the next compilation clears it
        EXPECT_EQ(EvaluateCompiled(context, good, error), 1.5);
    }
}

TEST(Evaluate, HandMadeProgramsRunOnTheCheckedPath) {
    const TFormulaContext context = Context();
    std::string error;
    TCompiledProgram program;
    EXPECT_EQ(EvaluateCompiled(context, program, error), 0);  // empty: no value at the end
    EXPECT_EQ(error, "Chybný výraz");

    // Slots are in postfix order: x, 3, then the power, so 0.5^3 = 0.125. The message from the
    // empty program must be gone afterwards.
    program.SetSlot(0, {'X'}), program.SetSlot(1, {code::Push, 3}), program.SetSlot(2, {'^'});
    EXPECT_EQ(EvaluateCompiled(context, program, error), 0.125);
    program.SetSlot(1, {'A'});  // no instruction
    EXPECT_EQ(EvaluateCompiled(context, program, error), 0);
    EXPECT_EQ(error, "Chybný výraz");

    for (int i = 0; i < ProgramSlots; ++i)  // 256 pushes, no end code
        program.SetSlot(i, {code::Push, 1});
    EvaluateCompiled(context, program, error);
    EXPECT_EQ(error, "Chybný výraz");
    // Preparing must leave a program without an end code off the fast layout, so that it keeps
    // running on the checked path.
    PrepareProgram(program);
    EXPECT_FALSE(program.Fast().Ready);
}

// Slots are written only through SetSlot, never through a reference that could outlive
// the layout it was read with.
template <class P>
concept SlotWritableByReference = requires(P p) {
    p[0] = TInstruction{};
}
|| requires(P p) { p.Slots()[0] = TInstruction{}; };
// Fails the build if either indexing or Slots() ever hands out a writable slot from a non-const
// program, since such a write would bypass SetSlot and leave an outdated layout in use.
static_assert(!SlotWritableByReference<TCompiledProgram>);

TEST(Evaluate, AnEditedProgramNeverRunsItsOldLayout) {
    const TFormulaContext context = Context();  // x = 0.5
    std::string error;
    TCompiledProgram program;
    CompileExpression(context, "x+1", error, program);
    ASSERT_TRUE(program.Fast().Ready);
    // Slot 1 held the literal 1, so x+1 becomes x+3. An outdated layout would still answer 1.5
    // instead of 3.5.
    program.SetSlot(1, {code::Push, 3});
    EXPECT_FALSE(program.Fast().Ready);
    EXPECT_EQ(EvaluateCompiled(context, program, error), 3.5);
    PrepareProgram(program);
    // The same value is expected again, this time from the rebuilt fast layout.
    EXPECT_TRUE(program.Fast().Ready);
    EXPECT_EQ(EvaluateCompiled(context, program, error), 3.5);
    EXPECT_EQ(error, "");
}

TEST(Evaluate, HugeAndHostileTextsGiveAMessageOrAFault) {
    // The last text gives its length explicitly because it starts with a zero byte, at which a
    // plain C string would end and leave it empty.
    const std::string texts[] = {
        std::string(100000, '('),
        std::string(100000, '1'),
        std::string(50000, '(') + "x" + std::string(50000, ')'),
        "x" + std::string(50000, '^'),
        std::string(100000, 'x'),
        std::string("\x00\x01\xfe\xff\xc3(", 6),
    };
    const TFormulaContext context = Context();
    for (const std::string& text : texts) {
        // A fresh string for each text, so a message left by the previous one cannot satisfy the
        // check below.
        std::string error;
        try {
            EvaluateExpression(context, text, error);
            // Reached only when nothing was thrown. Either a message or a Fault will do, but an
            // exception of another type fails the test.
            EXPECT_NE(error, "");
        } catch (const Fault&) {
        }
    }
}

}  // namespace
}  // namespace graph2d
