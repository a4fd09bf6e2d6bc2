// The axes on lumora's default plot: -9 ... 9 on 656 x 652 pixels, where a unit is
// 36.44 columns and 36.22 rows, the axes cross at column 328 and row 326, and the
// x axis ends at column 656, one past the last column.
#include "graph2d/engine/Fault.h"
#include "graph2d/platform/Platform.h"
#include "graph2d/plot/Draw2D.h"
#include "graph2d/raster/PngFile.h"
#include "graph2d/raster/TextPainter.h"
#include "lumora/PlotForm.h"
#include "tests/support/Printers.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace graph2d {
namespace {

using testing_support::ScriptedPlatform;

constexpr TColor Red{255, 0, 0};
constexpr TColor Grey{200, 200, 200};
constexpr TColor Yellow{255, 255, 0};  // the plot, so that white text boxes show
constexpr TColor Cyan{0, 255, 255};    // the brush the caller leaves

// Columns of the x ticks k = -8 ... 7 and rows of the y ticks; index 16 is k = 8,
// which gets only the grid line after the loop.
constexpr int TickColumns[] = {36, 73, 109, 146, 182, 219, 255, 292, 328, 364, 401, 437, 474, 510, 547, 583, 620};
constexpr int TickRows[] = {616, 580, 543, 507, 471, 435, 398, 362, 326, 290, 254, 217, 181, 145, 109, 72, 36};

class AxesTest : public ::testing::Test {
protected:
    void Make(bool grid, TColor plot = Yellow) {
        TPlotSettings settings;
        settings.AxisGrid = grid;
        draw = std::make_unique<TDraw2D>(lumora::PlotForm, settings);
        draw->SetPlotSize(656, 652);
        draw->FillPlot(plot);
        draw->SetView(-9, 9, -9, 9);
        draw->ViewX1 = draw->ViewY1 = -9;
        draw->ViewX2 = draw->ViewY2 = 9;
        draw->Canvas().BrushColor = Cyan;
    }
    TColor At(int x, int y) const { return draw->ReadPixel(x, y); }

    // The box TextOut paints for text at (x, y), rendered afresh in the given colours,
    // must be there pixel for pixel.
    testing::AssertionResult ShowsText(int x, int y, const std::string& text, TColor brush) {
        TBitmap24 bitmap;
        bitmap.SetSize(draw->PlotWidth(), draw->PlotHeight());
        TCanvas want(bitmap);
        want.FontColor = Red;
        want.BrushColor = brush;
        want.TextOut(x, y, text);
        const int w = want.TextWidth(text),
                  h = CurrentTextPainter().Measure(text, want.FontName, want.FontHeight).Height;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                if (!(At(i, j) == bitmap.Get(i, j)))
                    return testing::AssertionFailure() << '"' << text << "\" differs at " << i << "," << j;
        return testing::AssertionSuccess();
    }

    ScriptedPlatform platform;
    std::unique_ptr<TDraw2D> draw;
};

// A row of the plot as runs of the colours that differ from the plot's own, such as
// "0-324g 325-330R 331-655g" (R axis colour, g grid, w white, c cyan).
std::string Runs(const TDraw2D& draw, int row, int fromColumn, int toColumn, TColor plot) {
    auto name = [](TColor c) { return c == Red ? "R" : c == Grey ? "g" : c == White ? "w" : c == Cyan ? "c" : "?"; };
    std::string s;
    for (int x = fromColumn; x <= toColumn;) {
        const TColor c = draw.ReadPixel(x, row);
        int end = x;
        while (end + 1 <= toColumn && draw.ReadPixel(end + 1, row) == c) ++end;
        if (!(c == plot))
            s += (s.empty() ? "" : " ") + std::to_string(x) + (end > x ? "-" + std::to_string(end) : "") + name(c);
        x = end + 1;
    }
    return s;
}

TEST_F(AxesTest, XTicksGridAndLabelsStandAtTheMultiplesOfTheUnit) {
    Make(true);
    draw->DrawXAxis(-9, 9, 0, Red);

    // Row 323 is three above the axis: the tick marks over the grid lines, and the
    // grid line of 8 alone; the arrowhead starts at column 640.
    std::string ticks;
    for (int i = 0; i < 16; ++i) ticks += std::to_string(TickColumns[i]) + "R ";
    EXPECT_EQ(Runs(*draw, 323, 0, 639, Yellow), ticks + "620g");

    // Down the column of -8: the grid from row 1 (row 0 is the grid line's left-out
    // end), the tick over rows 323 ... 328, the axis at 326; row 329 is the tick's end.
    for (int y = 0; y < 652; ++y) {
        const TColor expected = y == 0 ? Yellow : (y >= 323 && y <= 328) ? Red : Grey;
        ASSERT_EQ(At(36, y), expected) << "row " << y;
    }

    // Labels 3 right of and 5 below their ticks, on the caller's brush; none for -9,
    // whose multiple lies outside, and none for 8, whose place the note takes.
    EXPECT_TRUE(ShowsText(39, 331, "-8", Cyan));
    EXPECT_TRUE(ShowsText(331, 331, "0", Cyan));
    EXPECT_TRUE(ShowsText(586, 331, "7", Cyan));
    std::string boxes;  // where each label's background starts in its top row
    for (int x = 0; x < 611; ++x)
        if (At(x, 331) == Cyan && (x == 0 || !(At(x - 1, 331) == Cyan))) boxes += std::to_string(x) + " ";
    EXPECT_EQ(boxes, "39 76 112 149 185 222 258 295 331 367 404 440 477 513 550 586 ");

    // The note: "*10" 45 left of the axis's end and 5 below it, the exponent 20
    // further right and 4 higher, both on white.
    EXPECT_TRUE(ShowsText(611, 331, "*10", White));
    EXPECT_TRUE(ShowsText(631, 327, "0", White));
}

TEST_F(AxesTest, YTicksGridAndLabelsStandAtTheMultiplesOfTheUnit) {
    Make(true);
    draw->DrawYAxis(-9, 9, 0, Red);

    // A tick's row: the grid line across the whole view, the tick over columns
    // 325 ... 330 on top of it.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Runs(*draw, TickRows[i], 0, 655, Yellow), "0-324g 325-330R 331-655g") << "row " << TickRows[i];
    // 8 has only the grid line, drawn after the axis line and so across it.
    EXPECT_EQ(Runs(*draw, 36, 0, 655, Yellow), "0-655g");
    EXPECT_EQ(At(305, 640), Yellow);  // no label for -9, whose multiple lies below the axis

    EXPECT_TRUE(ShowsText(303, 616 - 15, "-8", Cyan));
    EXPECT_TRUE(ShowsText(303, 326 - 15, "0", Cyan));
    EXPECT_TRUE(ShowsText(303, 72 - 15, "7", Cyan));
    // The note 5 right of the axis's top end and 10 below it, on the caller's brush;
    // the exponent 20 further right and 7 higher.
    EXPECT_TRUE(ShowsText(333, 10, "*10", Cyan));
    EXPECT_TRUE(ShowsText(353, 3, "0", Cyan));
}

TEST_F(AxesTest, WithoutTheGridNothingIsGrey) {
    Make(false);
    draw->DrawXAxis(-9, 9, 0, Red);
    draw->DrawYAxis(-9, 9, 0, Red);
    for (int y = 0; y < 652; ++y)
        for (int x = 0; x < 656; ++x) ASSERT_FALSE(At(x, y) == Grey) << x << "," << y;
    EXPECT_EQ(At(36, 326), Red);
    EXPECT_EQ(At(36, 322), Yellow);
    EXPECT_EQ(At(36, 323), Red);
}

// Both arrowheads drawn with a pen 3 pixels wide, its square centred on each pixel of
// the thin strokes: the x axis's tip at (656, 326), just outside the plot, so only the
// left column of its square shows, in column 655; the y axis's tip at (328, 5). The
// first stroke leaves out its end at the barb, the second its end at the tip, so the
// two barbs differ by one pixel.
TEST_F(AxesTest, Arrowheads) {
    Make(false, White);
    draw->DrawXAxis(-9, 9, 0, Red);
    draw->DrawYAxis(-9, 9, 0, Red);
    auto picture = [&](int left, int top, int right, int bottom) {
        std::string s = "\n";
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) s += At(x, y) == Red ? '#' : '.';
            s += '\n';
        }
        return s;
    };
    EXPECT_EQ(picture(636, 320, 655, 332), R"(
....................
....................
.....####...........
.....#########......
.....##############.
.......#############
####################
.......#############
....###############.
....##########......
....#####...........
....................
....................
)");
    EXPECT_EQ(picture(322, 2, 332, 22), R"(
......#....
......#....
.....###...
.....###...
.....###...
....#####..
....#####..
....#####..
....#####..
....#####..
...#######.
...#######.
...#######.
...#######.
...#######.
..#########
..#########
..###.#.###
..###.#.###
......#.###
......#....
)");
}

TEST_F(AxesTest, LeavesTheCanvasStateBehind) {
    Make(true);
    TCanvas& canvas = draw->Canvas();
    canvas.PenColor = canvas.FontColor = TColor{0, 128, 0};
    draw->DrawYAxis(-9, 9, 0, Red);
    EXPECT_EQ(canvas.PenColor, Red);
    EXPECT_EQ(canvas.PenWidth, 1);
    EXPECT_EQ(canvas.FontColor, Red);
    EXPECT_EQ(canvas.BrushColor, Cyan);
    draw->DrawXAxis(-9, 9, 0, TColor{0, 0, 200});
    EXPECT_EQ(canvas.PenColor, (TColor{0, 0, 200}));
    EXPECT_EQ(canvas.PenWidth, 1);
    EXPECT_EQ(canvas.FontColor, (TColor{0, 0, 200}));
    EXPECT_EQ(canvas.BrushColor, White);
}

TEST_F(AxesTest, FaultsEndTheHandlerAndAreShownInTheGeneralBox) {
    Make(true);
    struct Case {
        double x1, x2, viewX1, viewX2;
        const char* message;
    };
    const Case cases[] = {
        {1, -1, -9, 9, "Floating point division by zero"},  // a reversed range never holds three units
        {0, 0, -9, 9, "Invalid floating point operation"},  // 0 / 0 once the unit has underflowed
        {1e20, 1.00000000001e20, 1e20, 1.00000000001e20, "Integer overflow"},  // tick index near 10^11
    };
    for (const Case& c : cases) {
        platform.Boxes.clear();
        bool after = false;
        RunHandler([&] {
            draw->SetView(c.viewX1, c.viewX2, -9, 9);
            draw->DrawXAxis(c.x1, c.x2, 0, Red);
            after = true;
        });
        EXPECT_FALSE(after);
        ASSERT_EQ(platform.Boxes.size(), 1u);
        EXPECT_EQ(platform.Boxes[0].Text, c.message) << c.x1 << " ... " << c.x2;
    }
}

// lumora's first axes style: both axes in red, then the x axis's line once more so that
// it lies on top of the y axis's grid line through 0. Saved for a person to look at.
TEST_F(AxesTest, DefaultLumoraAxes) {
    Make(true, White);
    draw->Canvas().BrushColor = White;
    draw->DrawXAxis(-9, 9, 0, Red);
    draw->DrawYAxis(-9, 9, 0, Red);
    draw->DrawHorizontal(-9, 9, 0, Red);
    for (int x = 0; x < 656; ++x) ASSERT_EQ(At(x, 326), Red) << x;
    EXPECT_EQ(At(328, 0), White);  // the y axis's line leaves out its end in row 0
    EXPECT_EQ(At(328, 1), Red);

    if (const char* out = std::getenv("PLANE_TEST_OUTPUT")) {
        std::filesystem::create_directories(out);
        EXPECT_EQ(SavePngFile(draw->Image1->Bitmap, std::string(out) + "/lumora-axes.png"), std::nullopt);
    }
}

}  // namespace
}  // namespace graph2d
