// The function graph, the parametric and the polar curve: their samples, steps and
// intervals, their errors, and what one curve of a family reads afresh.
#include "tests/lumora/GoldenCurves.h"
#include "tests/lumora/LumoraFixture.h"

#include <utility>
#include <vector>

namespace lumora::testing {
namespace {

// The pixels of a sample, worked out by hand: column (x + 9) * 656 / 18 and row
// 326 - y * 652 / 18, rounded. A segment's first pixel is drawn, so each sample that
// starts a segment is one of the curve's pixels.

// "2^x" from x = -8 in steps of 0.036 to the first sample beyond 8, on the axes.
// Samples: x = -8, y = 1/256 at (36.4, 325.9); x = -8 + 222 * 0.036 = -0.008, y = 0.9945
// at (327.7, 290.0); x = 3.016, y = 8.0892 at (437.9, 33.0).
TEST_F(LumoraTest, TheDefaultFunctionGraph) {
    Click(*panel, "ButtonF");
    EXPECT_TRUE(platform.Boxes.empty());
    const TPixelSet curve = GoldenPixels(golden::DefaultFunction);
    for (const auto& sample : {std::pair{36, 326}, {328, RowOf1}, {438, 33}}) EXPECT_TRUE(curve.count(sample));
    TExpectedPlot expected;
    expected.StandardAxes();
    expected.Mark(curve);
    ExpectPlotIs(expected.Plot);
}

// The four-leaved rose and the logarithmic spiral of the defaults, each of 500 or 501
// segments whatever its interval. Samples: the rose at t = 0 in the origin (328, 326)
// and at t = 50 steps = pi/5 at (6.9248, 5.0312), pixel (580.4, 143.8); the spiral at
// t = -3 pi at (-0.1518, 0), pixel (322.5, 326), and after 250 steps, t = 0, at (1, 0),
// pixel (364.4, 326).
TEST_F(LumoraTest, TheDefaultParametricAndPolarCurves) {
    const TPixelSet rose = GoldenPixels(golden::DefaultRose), spiral = GoldenPixels(golden::DefaultSpiral);
    struct {
        const char* Button;
        const TPixelSet& Curve;
        std::vector<std::pair<int, int>> Samples;
    } cases[] = {
        {"ButtonX", rose, {{328, 326}, {580, 144}}},
        {"ButtonY", rose, {{328, 326}, {580, 144}}},
        {"ButtonR", spiral, {{322, 326}, {364, 326}}},
    };
    Click(*panel, "RadioButton3");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        for (const auto& sample : c.Samples) EXPECT_TRUE(c.Curve.count(sample)) << sample.first << "," << sample.second;
        Click(*panel, "Button3");
        Click(*panel, c.Button);
        TExpectedPlot expected;
        expected.Mark(c.Curve);
        ExpectPlotIs(expected.Plot);
    }
    EXPECT_TRUE(platform.Boxes.empty());
}

// The test comes after the step: a reversed interval 2 ... -2 gives exactly one segment,
// from the sample at 2 to the one a step (1/500 of the interval, or of the view) on,
// its end pixel left out:
// - 2^x: (2, 4) at (400.9, 181.1) to (2.036, 4.1011) at (402.2, 177.45);
// - the rose: t = 2 at (2.8345, -6.1934), pixel (431.3, 550.3), to t = 1.992 at
//   (2.7460, -6.1292), pixel (428.1, 548.0);
// - the spiral: t = 2 at (-0.6208, 1.3565), pixel (305.4, 276.9), to t = 1.992 at
//   (306.0, 276.8).
TEST_F(LumoraTest, AReversedIntervalDrawsOneSegment) {
    struct {
        const char *Field1, *Field2, *Button;
        TPixelSet Segment;
    } cases[] = {
        {"EditDefX1", "EditDefX2", "ButtonF", {{401, 181}, {401, 180}, {401, 179}, {402, 178}}},
        {"Editt1", "Editt2", "ButtonX", {{431, 550}, {430, 549}, {429, 549}}},
        {"Editt1_Pol", "Editt2_pol", "ButtonR", {{305, 277}}},
    };
    Click(*panel, "RadioButton3");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        Click(*panel, "Button3");
        Set(c.Field1, "2");
        Set(c.Field2, "-2");
        Click(*panel, c.Button);
        TExpectedPlot expected;
        expected.Mark(c.Segment);
        ExpectPlotIs(expected.Plot);
    }
}

// The segments before the failing sample stay; the rest of the family is not drawn.
// The last sample, -8 + 277 * 0.036 = 1.972, y = 0.1673, starts no segment; the one
// before, 1.936, y = 0.2530, at (398.6, 316.8), starts the last.
TEST_F(LumoraTest, ADomainErrorEndsTheRunWithTheCurveSoFar) {
    Set("EditFce", "sqrt(2-x)");
    Set("EditK2", "3");
    const int repaints = platform.RepaintCount;
    Click(*panel, "ButtonF");
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"Záporný argument odmocniny"});
    EXPECT_EQ(platform.ProcessCount, 0);
    EXPECT_EQ(platform.RepaintCount, repaints);
    const TPixelSet curve = GoldenPixels(golden::SqrtUpToTwo);
    EXPECT_TRUE(curve.count({399, 317}));
    TExpectedPlot expected;
    expected.StandardAxes();
    expected.Mark(curve);
    ExpectPlotIs(expected.Plot);
}

// Each sample evaluates the fields in order, so the first failing evaluation speaks,
// even when a later field cannot be compiled at all.
TEST_F(LumoraTest, TheFirstFailingEvaluationOfASampleIsReported) {
    std::string tooLong = "t";  // 301 instructions
    for (int i = 0; i < 150; ++i) tooLong += "+t";
    struct {
        const char* X;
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
// rest of the curve and of the family is drawn. Of "x*10^9" only the samples at
// x = -0.044, -0.008 and 0.028 (rows 326 + 1.59e9, 326 + 2.9e8, 326 - 1.01e9) fit 32
// bits; the segment between the first two lies below the plot, the one between the
// last two, from column 327.7 to 329.0, crosses every row of the plot in column 328.
TEST_F(LumoraTest, ASegmentWithoutAPixelIsLeftOut) {
    Family("1", "2", "1", false);
    Set("EditFce", "x*10^9");
    Click(*panel, "ButtonF");
    EXPECT_TRUE(platform.Boxes.empty());
    EXPECT_EQ(platform.ProcessCount, 2);
    TPixelSet column;
    for (int j = 0; j < 652; ++j) column.insert({328, j});
    TExpectedPlot expected;
    expected.Mark(column);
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
