// The implicit curve of the "0 = " button: which pixels its sign changes mark, the
// extra axes of motion, its errors, and a view whose steps would not move x.
#include "tests/lumora/LumoraFixture.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace lumora::testing {
namespace {

constexpr double Pi = 3.141592653589793;
// Pixels per world unit in the square view -9 ... 9 of 656 × 652 pixels.
constexpr double PerUnitX = 656 / 18.0, PerUnitY = 652 / 18.0;

// Where the grid point of a pixel lies in the square view: the bottom row at y = -9.
double WorldX(int c) { return -9 + c / PerUnitX; }
double WorldY(int j) { return -9 + (651 - j) / PerUnitY; }

// The column whose grid point lies just left of x.
int ColumnLeftOf(double x) { return static_cast<int>(std::floor((x + 9) * PerUnitX)); }

TPixelSet Column(int c) { return MarkableColumn(c); }
TPixelSet Row(int j) { return MarkableRow(j); }

// A pixel is marked where F changes sign towards the point above it or to its right,
// by a product above -100; row 0 and the last column never are.
TEST_F(LumoraTest, TheSignChangesThatMarkAPixel) {
    const struct {
        const char* Formula;
        TPixelSet Marked;
    } cases[] = {
        {"x-1", Column(364)},        // x = 0.9878 there, 1.0152 to its right
        {"x-8.96", Column(654)},     // 8.9451, 8.9726
        {"x-8.99", {}},              // 8.9726 in the last column, 9 in the one that only ends the sums
        {"y-1", Row(289)},           // y = 0.9939 there, 1.0215 above
        {"y+8.99", Row(651)},        // the bottom row lies at -9
        {"y-8.99", {}},              // the top row lies at 9 - 18/652 = 8.9724
        {"100*(x-1)", Column(364)},  // products of -1.86
        {"1000*(x-1)", {}},          // -186: a jump, not a curve
        {"10^200*(x-1)", {}},        // beyond the double range: minus infinity, no fault
        {"10^200*(x*x+1)", {}},
        {"x^2+y^2", {}},  // a zero at the origin, but no change of sign
    };
    Click(*panel, "RadioButton3");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Formula);
        Click(*panel, "Button3");
        Set("EditImpl", c.Formula);
        Click(*panel, "Button0");
        EXPECT_EQ(PixelsWith(Blue), c.Marked);
    }
    EXPECT_TRUE(platform.Boxes.empty());
}

// The 4-connected pixels reached from (column, row) without crossing a marked one; empty
// when the region reaches the edge of the plot.
TPixelSet EnclosedRegion(const TPixelSet& marked, int column, int row) {
    TPixelSet region{{column, row}};
    std::deque<std::pair<int, int>> open{{column, row}};
    while (!open.empty()) {
        const auto [c, j] = open.front();
        open.pop_front();
        if (c == 0 || j == 0 || c == 655 || j == 651) return {};
        for (const auto& next : {std::pair{c - 1, j}, std::pair{c + 1, j}, std::pair{c, j - 1}, std::pair{c, j + 1}})
            if (!marked.count(next) && region.insert(next).second) open.push_back(next);
    }
    return region;
}

// Half-axes 4 and 3: every marked pixel within a pixel of the true ellipse, and the
// curve closed around an inside of the ellipse's area.
TEST_F(LumoraTest, TheEllipseIsClosedAndWithinAPixelOfTheTrueOne) {
    Set("EditImpl", "x^2/16+y^2/9-1");
    Click(*panel, "RadioButton3");
    Click(*panel, "Button0");
    EXPECT_TRUE(platform.Boxes.empty());
    const TPixelSet marked = PixelsWith(Blue);
    ASSERT_GT(marked.size(), 500u);
    for (const auto& [c, j] : marked) {
        const double x = WorldX(c), y = WorldY(j);
        const double t0 = std::atan2(y / 3, x / 4);
        double nearest = std::numeric_limits<double>::infinity();
        for (int i = -2000; i <= 2000; ++i) {  // the ellipse around the point's own angle, in pixels
            const double t = t0 + i * 1e-4;
            nearest = std::min(nearest, std::hypot((4 * std::cos(t) - x) * PerUnitX, (3 * std::sin(t) - y) * PerUnitY));
        }
        ASSERT_LE(nearest, 1.02) << c << "," << j;
    }
    const TPixelSet inside = EnclosedRegion(marked, 328, 326);
    const double area = Pi * 4 * 3 * PerUnitX * PerUnitY;
    EXPECT_NEAR(static_cast<double>(inside.size()), area, 0.04 * area);
}

// "y-tan(x)": the change of sign across a pole is a product far below -100, so the
// columns of the poles stay empty, while each whole branch crosses every row.
TEST_F(LumoraTest, TheBranchesOfTanHaveNoLinesAtThePoles) {
    Click(*panel, "Button0");
    EXPECT_TRUE(platform.Boxes.empty());
    const TPixelSet marked = PixelsWith(Blue);
    std::vector<int> poles;
    for (int k = -3; k <= 2; ++k) poles.push_back(ColumnLeftOf((2 * k + 1) * Pi / 2));
    ASSERT_EQ(poles, (std::vector<int>{41, 156, 270, 385, 499, 614}));
    for (const auto& [c, j] : marked) ASSERT_EQ(std::count(poles.begin(), poles.end(), c), 0) << c << "," << j;
    for (size_t branch = 0; branch + 1 < poles.size(); ++branch) {
        SCOPED_TRACE(branch);
        std::set<int> rows;
        for (const auto& [c, j] : marked)
            if (c > poles[branch] && c < poles[branch + 1]) rows.insert(j);
        EXPECT_EQ(rows.size(), 651u);  // rows 1 ... 651
    }
}

// Motion: plain axes under the first frame whatever the style, none in the frames after.
// The curves are the lines y = k, each one row of pixels.
TEST_F(LumoraTest, MotionShowsPlainAxesUnderTheFirstFrameOnly) {
    Set("EditImpl", "y-k");
    Family("1", "2", "1", true);
    std::vector<std::set<int>> blueRows;
    std::vector<bool> axes;
    auto frame = [&] {
        blueRows.push_back(RowsWith(Blue));
        axes.push_back(!RowsWith(AxisRed).empty());
    };
    platform.Then([&] {
        TExpectedPlot expected;
        expected.Plot.DrawXAxis(-9, 9, 0, AxisRed);
        expected.Plot.DrawYAxis(-9, 9, 0, AxisRed);
        for (const auto& [c, j] : Row(289)) expected.Plot.PutPixel(c, j, Blue);
        ExpectPlotIs(expected.Plot);
        frame();
    });
    platform.Then(frame);
    platform.Then(frame);
    Click(*panel, "Button0");
    EXPECT_TRUE(platform.Boxes.empty());
    // y = 1, 2 and last the first k beyond the family, 3
    EXPECT_EQ(blueRows, (std::vector<std::set<int>>{{289}, {253}, {217}}));
    EXPECT_EQ(axes, (std::vector<bool>{true, false, false}));
}

// A point of the grid that fails ends the run before any pixel of its curve is marked;
// the curves before it stay, and x and y are left at that point, the lowest of the
// first failing column.
TEST_F(LumoraTest, AFailingGridPointEndsTheRunBeforeItsCurveIsMarked) {
    Set("EditImpl", "sqrt(10-k*x)-y");  // for k = 2 the square root fails beyond x = 5
    Click(*panel, "RadioButton3");
    Click(*panel, "Button0");
    const testing_support::TPicture firstCurve = testing_support::PictureOf(Draw2D->Image1->Bitmap);
    ASSERT_FALSE(PlotIsWhite());

    Click(*panel, "Button3");
    Set("EditK2", "2");
    platform.ProcessCount = 0;
    Click(*panel, "Button0");
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"Záporný argument odmocniny"});
    EXPECT_EQ(platform.ProcessCount, 1);
    EXPECT_TRUE(testing_support::PictureOf(Draw2D->Image1->Bitmap) == firstCurve);
    EXPECT_EQ(Draw2D->VarY, -9);
    EXPECT_GT(Draw2D->VarX, 5);
    EXPECT_LT(Draw2D->VarX, 5 + 1 / PerUnitX);
}

// A formula that does not compile: the message after the axes, and no grid.
TEST_F(LumoraTest, AFormulaThatDoesNotCompileIsReportedAfterTheAxes) {
    Set("EditImpl", "x+*y");
    Click(*panel, "Button0");
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"Chybny vyraz"});
    TExpectedPlot expected;
    expected.StandardAxes();
    ExpectPlotIs(expected.Plot);
}

// Near 10^20 a step of 1/656 of a width of 10^6 does not move x at all: the columns end
// at the plot's width instead of never, and every one holds the same x.
TEST_F(LumoraTest, AViewWhoseStepDoesNotMoveXStillEnds) {
    Set("EditX1", "10^20");
    Set("EditX2", "10^20+10^6");
    Set("EditImpl", "y-1");
    Click(*panel, "RadioButton3");
    Click(*panel, "Button0");
    EXPECT_TRUE(platform.Boxes.empty());
    EXPECT_EQ(PixelsWith(Blue), Row(289));
}

}  // namespace
}  // namespace lumora::testing
