// The difference quotient and the refusal of settings, without windows.
#include "tesvik/Derivative.h"
#include "tesvik/Settings.h"

#include "graph2d/engine/Fault.h"
#include "graph2d/engine/Messages.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tesvik {
namespace {

struct TQuotientCase {
    const char* Formula;
    double X;
    double Expected;
};

// x + 10^-10 is rounded to a double: below 2^20 it lands one unit in the last place
// higher (2^-33 there), and the factor stays 10^10; from 2^20 on it is x itself.
TEST(TesvikDerivativeTest, TheStepIsRoundedAndTheFactorIsExactlyTenToTheTen) {
    const TQuotientCase cases[] = {
        {"x", 1048575, std::ldexp(1.0, -33) * 1e10},
        {"x", 1048576, 0},
        {"sin(x)", 3 * 1048576.0, 0},
        {"x", -2 * 1048576.0, 0},
        {"x", 0.5, (0.50000000010000000000 - 0.5) * 1e10},
    };
    for (const TQuotientCase& c : cases) {
        graph2d::TFormulaContext context;
        std::string errorText;
        EXPECT_EQ(Derivative(context, c.Formula, c.X, errorText), c.Expected) << c.Formula << " at " << c.X;
        EXPECT_EQ(errorText, "");
    }
}

struct TFailureCase {
    const char* Formula;
    double X;
    const char* Message;
};

TEST(TesvikDerivativeTest, AFailureAtXOrJustRightOfItIsTheMessageAndVarXIsKept) {
    const TFailureCase cases[] = {
        {"ln(x)", 0, graph2d::messages::BadLogArgument},
        {"sqrt(-x)", 0, graph2d::messages::NegativeSqrtArgument},  // f(0) = 0, f(10^-10) fails
        {"1/(x-0.0000000001)", 0, graph2d::messages::DivisionByZero},
        {"2*", 1, graph2d::messages::BadExpression},
        {"1..5", 1, graph2d::messages::BadNumber},
    };
    for (const TFailureCase& c : cases) {
        graph2d::TFormulaContext context;
        context.VarX = 7;
        std::string errorText;
        Derivative(context, c.Formula, c.X, errorText);
        EXPECT_EQ(errorText, c.Message) << c.Formula;
        EXPECT_EQ(context.VarX, 7) << c.Formula;
    }
}

TEST(TesvikDerivativeTest, VarXIsKeptWhenTheFormulaFaults) {
    graph2d::TFormulaContext context;
    context.VarX = 7;
    std::string errorText;
    EXPECT_THROW(Derivative(context, "exp(x)", 1000, errorText), graph2d::OverflowFault);
    EXPECT_EQ(context.VarX, 7);
}

TEST(TesvikSettingsTest, SegmentCountIsAPlainNumberCutToAWholeOneFromOneTo800) {
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"500", 500},
        {" 800.9 ", 800},
        {"1", 1},
        {"+2e2", 200},
        {"0", std::nullopt},
        {"0.99", std::nullopt},
        {"801", std::nullopt},
        {"-5", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"5x", std::nullopt},
        {"2*100", std::nullopt},
        {"1e400", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1,5", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ReadSegmentCount(text), expected) << '"' << text << '"';
}

// A step lost against x, or none at all, must end the count rather than loop.
TEST(TesvikSettingsTest, CountingStopsPastTheLimitWhenTheStepGoesNowhere) {
    EXPECT_EQ(CountSamples(1, 1, 0, 801), 802);
    EXPECT_EQ(CountSamples(1e17, 2e17, 1, 801), 802);
    EXPECT_EQ(CountSamples(2, -2, -0.01, 801), 1);
}

}  // namespace
}  // namespace tesvik
