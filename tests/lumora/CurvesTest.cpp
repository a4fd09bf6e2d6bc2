// The function graph, the parametric and the polar curve: their samples, steps and
// intervals, their errors, and what one curve of a family reads afresh.
#include "tests/lumora/LumoraFixture.h"

#include <cmath>
#include <limits>

namespace lumora::testing {
namespace {

constexpr double Pi = 3.141592653589793;

TSegments ParametricChain(const std::string& x, const std::string& y, double t1, double t2) {
    return Chain(t1, t2, Step(t1, t2), [&](double t) -> std::optional<TWorldPoint> {
        const std::optional<double> px = Value(x, t, 't'), py = Value(y, t, 't');
        if (!px || !py) return std::nullopt;
        return TWorldPoint{*px, *py};
    });
}

TSegments PolarChain(const std::string& r, double t1, double t2) {
    return Chain(t1, t2, Step(t1, t2), [&](double t) -> std::optional<TWorldPoint> {
        const std::optional<double> radius = Value(r, t, 't');
        if (!radius) return std::nullopt;
        const long double lt = t;
        return TWorldPoint{static_cast<double>(std::cos(lt) * *radius), static_cast<double>(std::sin(lt) * *radius)};
    });
}

// "2^x" from x = -8 in steps of 0.036 to the first sample beyond 8, on the axes.
TEST_F(LumoraTest, TheDefaultFunctionGraph) {
    Click(*panel, "ButtonF");
    EXPECT_TRUE(platform.Boxes.empty());
    const TSegments chain = FunctionChain("2^x", -8, 8, Step(-9, 9));
    ASSERT_EQ(chain.size(), 445u);
    EXPECT_EQ(chain.front().first.x, -8);
    EXPECT_GT(chain.back().second.x, 8);
    EXPECT_LT(chain.back().second.x, 8 + 0.036);
    TExpectedPlot expected;
    expected.StandardAxes();
    expected.Draw(chain);
    ExpectPlotIs(expected.Plot);
}

// The four-leaved rose and the logarithmic spiral of the defaults, each of 500 or 501
// segments whatever its interval.
TEST_F(LumoraTest, TheDefaultParametricAndPolarCurves) {
    struct {
        const char* Button;
        TSegments Chain;
    } cases[] = {
        {"ButtonX", ParametricChain("9*sin(2*t)*cos(t)", "9*sin(2*t)*sin(t)", 0, 2 * Pi)},
        {"ButtonY", ParametricChain("9*sin(2*t)*cos(t)", "9*sin(2*t)*sin(t)", 0, 2 * Pi)},
        {"ButtonR", PolarChain("exp(t/5)", -3 * Pi, 3 * Pi)},
    };
    Click(*panel, "RadioButton3");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        Click(*panel, "Button3");
        Click(*panel, c.Button);
        EXPECT_TRUE(c.Chain.size() == 500 || c.Chain.size() == 501) << c.Chain.size();
        TExpectedPlot expected;
        expected.Draw(c.Chain);
        ExpectPlotIs(expected.Plot);
    }
    EXPECT_TRUE(platform.Boxes.empty());
}

// The test comes after the step: a reversed interval gives exactly one segment.
TEST_F(LumoraTest, AReversedIntervalDrawsOneSegment) {
    struct {
        const char *Field1, *Field2, *Button;
        TSegments Chain;
    } cases[] = {
        {"EditDefX1", "EditDefX2", "ButtonF", FunctionChain("2^x", 2, -2, Step(-9, 9))},
        {"Editt1", "Editt2", "ButtonX", ParametricChain("9*sin(2*t)*cos(t)", "9*sin(2*t)*sin(t)", 2, -2)},
        {"Editt1_Pol", "Editt2_pol", "ButtonR", PolarChain("exp(t/5)", 2, -2)},
    };
    Click(*panel, "RadioButton3");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        ASSERT_EQ(c.Chain.size(), 1u);
        Click(*panel, "Button3");
        Set(c.Field1, "2");
        Set(c.Field2, "-2");
        Click(*panel, c.Button);
        TExpectedPlot expected;
        expected.Draw(c.Chain);
        ExpectPlotIs(expected.Plot);
    }
}

// The segments before the failing sample stay; the rest of the family is not drawn.
TEST_F(LumoraTest, ADomainErrorEndsTheRunWithTheCurveSoFar) {
    Set("EditFce", "sqrt(2-x)");
    Set("EditK2", "3");
    const int repaints = platform.RepaintCount;
    Click(*panel, "ButtonF");
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"Záporný argument odmocniny"});
    EXPECT_EQ(platform.ProcessCount, 0);
    EXPECT_EQ(platform.RepaintCount, repaints);
    const TSegments chain = FunctionChain("sqrt(2-x)", -8, 8, Step(-9, 9));
    ASSERT_EQ(chain.size(), 277u);  // the last sample not beyond 2 is -8 + 277 * 0.036
    TExpectedPlot expected;
    expected.StandardAxes();
    expected.Draw(chain);
    ExpectPlotIs(expected.Plot);
}

// Each sample evaluates the fields in order, so the first failing evaluation speaks,
// even when a later field cannot be compiled at all.
TEST_F(LumoraTest, TheFirstFailingEvaluationOfASampleIsReported) {
    std::string tooLong = "t";  // 301 instructions
    for (int i = 0; i < 150; ++i) tooLong += "+t";
    struct {
        const char *X;
        std::string Y;
        std::vector<std::string> Boxes;
    } cases[] = {
        {"sqrt(t-1)", "(", {"Záporný argument odmocniny"}},
        {"t", "(", {"Chybny vyraz"}},
        {"t", "2t", {"Chybný výraz"}},
        {"sqrt(t-1)", tooLong, {"Záporný argument odmocniny"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Y);
        Restart();
        Set("EditX", c.X);
        Set("EditY", c.Y);
        Click(*panel, "ButtonX");
        EXPECT_EQ(ErrorTexts(), c.Boxes);
    }
    // Alone, the formula of more than 255 instructions is the engine's capacity fault.
    Restart();
    Set("EditY", tooLong);
    Click(*panel, "ButtonX");
    ASSERT_EQ(platform.Boxes.size(), 1u);
    EXPECT_EQ(platform.Boxes[0].BoxKind, TShownBox::Fault);
}

// The formula is read again for every curve of a family.
TEST_F(LumoraTest, AFormulaEditedDuringAPauseDrawsTheNextCurve) {
    Family("1", "2", "1", false);
    platform.Then([&] { Set("EditFce", "k+1"); });
    Click(*panel, "ButtonF");
    EXPECT_EQ(RowsWith(Blue), (std::set<int>{RowOf1, RowOf3}));
}

// Samples whose pixel lies beyond the 32-bit range: their segments are left out, the
// rest of the curve and of the family is drawn.
TEST_F(LumoraTest, ASegmentWithoutAPixelIsLeftOut) {
    Family("1", "2", "1", false);
    Set("EditFce", "x*10^9");
    Click(*panel, "ButtonF");
    EXPECT_TRUE(platform.Boxes.empty());
    EXPECT_EQ(platform.ProcessCount, 2);
    TSegments drawn;
    for (const auto& segment : FunctionChain("x*10^9", -8, 8, Step(-9, 9))) {
        auto fits = [](double y) { return std::fabs(326 - 652.0L / 18 * y) <= std::numeric_limits<std::int32_t>::max(); };
        if (fits(segment.first.y) && fits(segment.second.y)) drawn.push_back(segment);
    }
    ASSERT_EQ(drawn.size(), 2u);  // the two segments around x = 0
    TExpectedPlot expected;
    expected.Draw(drawn);
    ExpectPlotIs(expected.Plot);
}

TEST_F(LumoraTest, FormulasKnowTrunc) {
    Set("EditFce", "trunc(x)");
    Click(*panel, "ButtonF");
    EXPECT_TRUE(platform.Boxes.empty());
    EXPECT_FALSE(RowsWith(Blue).empty());
}

}  // namespace
}  // namespace lumora::testing
