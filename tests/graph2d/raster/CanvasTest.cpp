// Pixel rules of the canvas: exact pixels, since the programs' pictures are built on them.
#include "graph2d/raster/Canvas.h"
#include "graph2d/raster/LineRaster.h"
#include "graph2d/raster/TextPainter.h"
#include "tests/support/Pixels.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace graph2d {
namespace {

// Draws into small in-memory bitmaps and compares single pixels or whole sets of pixels. The
// fixture ties one canvas to one bitmap, so what is drawn through the canvas is read back from the
// bitmap. Simple shapes are checked against pixels listed by hand; clipping, wide pens and flood
// fill are also checked on random input against a slower and plainer way to get the same picture.
// A test sizes and fills its bitmap before it draws, and the pen and brush settings stay on the
// canvas from one drawing to the next.
constexpr TColor Red{255, 0, 0}, Green{0, 200, 0}, Blue{0, 0, 255};

class CanvasTest : public ::testing::Test {
protected:
    // Can be called again within a test to start from a clean picture. It writes straight to the
    // bitmap, so the canvas keeps its pen position, colours and pen width; a loop that needs other
    // values must set them itself.
    void Make(int w, int h, TColor fill = White) {
        bitmap.SetSize(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) bitmap.Set(x, y, fill);
    }
    std::set<std::pair<int, int>> PixelsOf(TColor c) const { return testing_support::PixelsOf(bitmap, c); }
    TBitmap24 bitmap;
    // Initialised from bitmap, so it has to be declared after it: members are built in the order
    // of their declaration.
    TCanvas canvas{bitmap};
};

TEST_F(CanvasTest, RowsHoldBlueGreenRedAtThreeBytesPerPixel) {
    Make(4, 2);
    bitmap.Set(2, 1, {10, 20, 30});
    const std::uint8_t* row = bitmap.Row(1);
    // Pixel x = 2 starts at byte 2 * 3 = 6 of its row, and the colour {10, 20, 30} is stored last
    // component first.
    EXPECT_EQ(row[6], 30);
    EXPECT_EQ(row[7], 20);
    EXPECT_EQ(row[8], 10);
}

// Rows padded to four bytes, one after another from Data(): the layout a backend's
// image wraps without a copy.
TEST_F(CanvasTest, RowsArePaddedToFourBytesOneAfterAnother) {
    const std::pair<int, std::ptrdiff_t> strides[] = {{1, 4},  {2, 8},    {3, 12},       {4, 12},
                                                      {5, 16}, {37, 112}, {10922, 32768}};
    for (const auto& [width, stride] : strides) {
        bitmap.SetSize(width, 3);
        EXPECT_EQ(bitmap.Stride(), stride) << width;
        EXPECT_EQ(bitmap.Row(2), bitmap.Data() + 2 * stride) << width;
    }
}

// New pixels, and the padding, start as zero bytes; a side of 0 leaves no pixels at all.
TEST_F(CanvasTest, ANewSizeStartsBlackAndASideOfZeroIsNoPicture) {
    Make(5, 4, Red);
    bitmap.SetSize(6, 3);
    EXPECT_EQ(std::vector<std::uint8_t>(bitmap.Data(), bitmap.Data() + 3 * 20), std::vector<std::uint8_t>(60, 0));
    for (const auto& [w, h] : {std::pair{0, 7}, {7, 0}, {0, 0}}) {
        bitmap.SetSize(w, h);
        EXPECT_EQ(bitmap.Width(), 0) << w << "x" << h;
        EXPECT_EQ(bitmap.Height(), 0) << w << "x" << h;
    }
}

// The widest row the original platform could address, and no negative side; a refused
// size leaves the picture as it was.
TEST_F(CanvasTest, ASizeOutOfRangeIsRefusedAndChangesNothing) {
    const std::pair<int, int> refused[] = {{-1, 2}, {2, -1}, {10923, 1}, {INT_MIN, INT_MIN}};
    for (const auto& [w, h] : refused) {
        Make(3, 2, Red);
        EXPECT_THROW(bitmap.SetSize(w, h), std::invalid_argument) << w << "x" << h;
        EXPECT_EQ(bitmap.Width(), 3);
        EXPECT_EQ(bitmap.Height(), 2);
        EXPECT_EQ(PixelsOf(Red).size(), 6u);
    }
    EXPECT_NO_THROW(bitmap.SetSize(10922, 1));
    EXPECT_EQ(bitmap.Width(), 10922);
}

TEST_F(CanvasTest, LinesLeaveOutTheirEndPixel) {
    struct Case {
        int x0, y0, x1, y1;
        std::set<std::pair<int, int>> pixels;
    };
    // The first two cases run over the same row in opposite directions and give different sets,
    // because the pixel left out follows the direction. In the case to (5, 2) the exact heights
    // are 0, 0.4, 0.8, 1.2 and 1.6, which give the rows 0, 0, 1, 1, 2. A line of no length draws
    // nothing.
    const Case cases[] = {
        {1, 1, 5, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {5, 1, 1, 1, {{5, 1}, {4, 1}, {3, 1}, {2, 1}}},
        {2, 6, 2, 3, {{2, 6}, {2, 5}, {2, 4}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        {0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},  // a half keeps the row
        {3, 3, 3, 3, {}},
    };
    for (const Case& c : cases) {
        Make(8, 8);
        canvas.PenColor = Red;
        canvas.MoveTo(c.x0, c.y0);
        canvas.LineTo(c.x1, c.y1);
        EXPECT_EQ(PixelsOf(Red), c.pixels) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
        // The pen moves on to the end point although that pixel is not drawn. The next LineTo
        // starts there and draws it, so joined segments leave no gap.
        EXPECT_EQ(canvas.PenX(), c.x1);
    }
}

// Clipping keeps exactly the pixels the whole line has inside the plot: draw each line
// on a small bitmap and on a large one that holds it, and compare the window.
TEST_F(CanvasTest, ClippedLinesKeepThePixelsOfTheWholeLine) {
    // A fixed seed repeats the same lines on each run, so a failure can be reproduced.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coord(-60, 100);
    // Shifted by 100, the coordinates -60 ... 100 become 40 ... 200. They lie inside the 300 by
    // 300 bitmap, so the line there needs no clipping and can serve as the reference.
    constexpr int W = 40, H = 30, Off = 100;
    TBitmap24 big;
    TCanvas bigCanvas{big};
    for (int i = 0; i < 300; ++i) {
        const int x0 = coord(rng), y0 = coord(rng), x1 = coord(rng), y1 = coord(rng);
        Make(W, H);
        canvas.PenColor = Red;
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);
        // Make only serves the fixture's bitmap, so the large one is sized and wiped by hand in
        // each round.
        big.SetSize(300, 300);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x) big.Set(x, y, White);
        bigCanvas.PenColor = Red;
        bigCanvas.MoveTo(x0 + Off, y0 + Off);
        bigCanvas.LineTo(x1 + Off, y1 + Off);
        // The window is compared in full, so a pixel too many fails as well as one that is
        // lacking. A clipped line that started afresh from a rounded border point could take other
        // steps than the whole line and would show up here.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(bitmap.Get(x, y), big.Get(x + Off, y + Off))
                    << "line " << x0 << "," << y0 << " -> " << x1 << "," << y1 << " at " << x << "," << y;
    }
}

TEST_F(CanvasTest, AnEnormousLineIsClippedWithoutWalkingIt) {
    Make(20, 10);
    canvas.PenColor = Red;
    // Four billion steps for 20 visible pixels: walking the line would make the test hang in
    // practice.
    canvas.MoveTo(-2'000'000'000, 5);
    canvas.LineTo(2'000'000'000, 5);
    // The differences of these coordinates, 4294967294, do not fit a signed 32-bit integer, so the
    // clipping has to compute in a wider type.
    canvas.MoveTo(-2'147'483'647, -2'147'483'647);
    canvas.LineTo(2'147'483'647, 2'147'483'647);
    auto red = PixelsOf(Red);
    for (int x = 0; x < 20; ++x) EXPECT_TRUE(red.count({x, 5})) << x;
    for (int k = 0; k < 10; ++k) EXPECT_TRUE(red.count({k, k})) << k;
}

TEST_F(CanvasTest, AWidePenCoversThreeRows) {
    Make(10, 10);
    canvas.PenColor = Red;
    canvas.PenWidth = 3;
    canvas.MoveTo(2, 5);
    canvas.LineTo(6, 5);
    std::set<std::pair<int, int>> expected;
    // The thin line has the columns 2 ... 5, its end at 6 left out. One pixel more on each side
    // gives the columns 1 ... 6 and the rows 4 ... 6.
    for (int x = 1; x <= 6; ++x)
        for (int y = 4; y <= 6; ++y) expected.insert({x, y});
    EXPECT_EQ(PixelsOf(Red), expected);
}

// The plainest wide pen: a square of the pen width centred on every pixel of the thin
// line, the whole line walked without clipping, set pixel by pixel where it meets the bitmap.
std::set<std::pair<int, int>> StampedSquares(int x0, int y0, int x1, int y1, int penWidth, int w, int h) {
    // Widths below 1 count as 1. The division truncates towards zero, so width 3 reaches from -1
    // to 1 and width 4 from -1 to 2: an even width has its extra pixel to the right and below.
    const int width = std::max(penWidth, 1), from = -(width - 1) / 2, to = width / 2;
    std::set<std::pair<int, int>> pixels;
    // The bounds lie far beyond the coordinates used here, so the whole line is visited, including
    // pixels outside the bitmap whose squares still reach into it. At x = -200 and width 1000 the
    // offsets run from 200 to 239, which are the columns 0 ... 39.
    ForEachLinePixel(x0, y0, x1, y1, {-100'000, -100'000, 100'000, 100'000}, [&](int x, int y) {
        for (int j = std::max(from, -y); j <= std::min(to, h - 1 - y); ++j)
            for (int i = std::max(from, -x); i <= std::min(to, w - 1 - x); ++i) pixels.insert({x + i, y + j});
    });
    return pixels;
}

TEST_F(CanvasTest, AWidePenCoversTheSquaresOfItsWidthAlongTheThinLine) {
    struct Case {
        int x0, y0, x1, y1, width;
    };
    std::vector<Case> cases = {
        {5, 5, 30, 5, 4},          {30, 5, 5, 5, 4},     {8, 2, 8, 27, 6},
        {8, 27, 8, 2, 5},  // straight
        {3, 3, 25, 25, 7},         {25, 3, 3, 25, 2},    {3, 25, 25, 3, 3},
        {25, 25, 3, 3, 8},  // diagonal
        {2, 4, 37, 15, 5},         {37, 15, 2, 4, 6},    {4, 2, 15, 28, 9},
        {15, 28, 4, 2, 10},  // shallow, steep
        {-9, 10, 50, 14, 6},       {20, -20, 22, 50, 7}, {-3, -2, 44, -2, 5},
        {41, -5, 41, 40, 4},                                                         // beyond the borders
        {-100, -80, 150, 120, 13}, {10, 10, 11, 10, 12}, {12, 12, 12, 12, 9},        // long, short, none
        {0, 0, 39, 29, 0},         {39, 0, 0, 29, -4},   {-200, 15, 200, 16, 1000},  // thin, covering all
    };
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> coord(-60, 100), width(1, 16);
    // The values in braces are evaluated from left to right, so the random numbers go to the same
    // members on each run.
    for (int i = 0; i < 300; ++i) cases.push_back({coord(rng), coord(rng), coord(rng), coord(rng), width(rng)});
    constexpr int W = 40, H = 30;
    for (const Case& c : cases) {
        Make(W, H);
        canvas.PenColor = Red;
        // Set for each case, since Make does not reset the width left by the case before.
        canvas.PenWidth = c.width;
        canvas.MoveTo(c.x0, c.y0);
        canvas.LineTo(c.x1, c.y1);
        ASSERT_EQ(PixelsOf(Red), StampedSquares(c.x0, c.y0, c.x1, c.y1, c.width, W, H))
            << "width " << c.width << " line " << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
    }
}

TEST_F(CanvasTest, RectangleCoversItsBoxWithoutRightColumnAndBottomRow) {
    Make(10, 10);
    canvas.PenColor = Red;
    canvas.BrushColor = Green;
    canvas.Rectangle(6, 7, 2, 3);  // corners in either order
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // The corners (6, 7) and (2, 3) give the columns 2 ... 5 and the rows 3 ... 6. The
            // outline lies inside this box, which leaves 2 by 2 pixels for the brush.
            const bool inBox = x >= 2 && x <= 5 && y >= 3 && y <= 6;
            const bool edge = x == 2 || x == 5 || y == 3 || y == 6;
            const TColor want = !inBox ? White : edge ? Red : Green;
            EXPECT_EQ(bitmap.Get(x, y), want) << x << "," << y;
        }
}

TEST_F(CanvasTest, EllipseStaysInItsBoxAndIsSymmetric) {
    Make(12, 12);
    canvas.PenColor = Red;
    canvas.BrushColor = Green;
    // The box covers the pixels 2 ... 8 both ways, with its centre at 5, so column x mirrors to 10
    // - x.
    canvas.Ellipse(2, 2, 9, 9);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const TColor c = bitmap.Get(x, y);
            if (x < 2 || x > 8 || y < 2 || y > 8) {
                EXPECT_EQ(c, White) << x << "," << y;
            }
            // For x = 11 the mirrored column would be -1, outside the bitmap.
            if (x <= 10) {
                EXPECT_EQ(c, bitmap.Get(10 - x, y)) << x << "," << y;
            }
            // Swapping x and y must change nothing, as the box is square. Together with the
            // left-right mirror this also implies the top-bottom one.
            EXPECT_EQ(c, bitmap.Get(y, x)) << x << "," << y;
        }
    EXPECT_EQ(bitmap.Get(5, 5), Green);
    EXPECT_EQ(bitmap.Get(5, 2), Red);    // the top of the box is reached
    EXPECT_EQ(bitmap.Get(2, 2), White);  // the corner is not
}

TEST_F(CanvasTest, FloodFillStopsAtTheBorderColour) {
    Make(12, 12, Green);  // the region may already hold the brush colour
    canvas.PenColor = Red;
    canvas.BrushColor = White;
    canvas.Rectangle(2, 2, 8, 8);  // red ring around a white inside
    canvas.BrushColor = Green;
    canvas.FloodFill(4, 4, Red);
    EXPECT_EQ(PixelsOf(White).size(), 0u);
    // The ring is the edge of a 6 by 6 square, 36 - 16 = 20 pixels, and the fill must leave it
    // whole.
    EXPECT_EQ(PixelsOf(Red).size(), 20u);

    canvas.BrushColor = Blue;
    canvas.FloodFill(2, 2, Red);  // starting on the border fills nothing
    EXPECT_EQ(PixelsOf(Blue).size(), 0u);
    canvas.FloodFill(4, 4, Red);  // the inside only, not through the ring
    EXPECT_EQ(PixelsOf(Blue).size(), 16u);
    EXPECT_EQ(bitmap.Get(0, 0), Green);
}

// The span fill against the plainest possible fill, on random mazes of border pixels.
TEST_F(CanvasTest, FloodFillMatchesAPlainFillOnRandomMazes) {
    std::mt19937 rng(11);
    std::bernoulli_distribution wall(0.4);
    constexpr int W = 23, H = 17;
    for (int round = 0; round < 300; ++round) {
        Make(W, H, Green);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (wall(rng)) bitmap.Set(x, y, Red);
        // The start may fall on a wall. The expected set then stays empty, and the canvas must
        // fill nothing.
        const int sx = static_cast<int>(rng() % W), sy = static_cast<int>(rng() % H);
        std::vector<bool> want(W * H, false);
        if (!(bitmap.Get(sx, sy) == Red)) {
            std::vector<std::pair<int, int>> todo{{sx, sy}};
            want[sy * W + sx] = true;
            while (!todo.empty()) {
                auto [x, y] = todo.back();
                todo.pop_back();
                // Only the four direct neighbours connect, so a fill must not slip diagonally
                // between two walls. The bounds are tested first, since the lookups after them
                // need a pixel inside the bitmap.
                for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
                    if (bitmap.Contains(nx, ny) && !want[ny * W + nx] && !(bitmap.Get(nx, ny) == Red)) {
                        // Marked when pushed, not when popped, so no pixel enters the list twice.
                        want[ny * W + nx] = true;
                        todo.push_back({nx, ny});
                    }
            }
        }
        canvas.BrushColor = Blue;
        canvas.FloodFill(sx, sy, Red);
        // The maze holds no blue, so a pixel is blue exactly if the fill reached it.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(bitmap.Get(x, y) == Blue, want[y * W + x]) << "round " << round << " at " << x << "," << y;
    }
}

// Text of no font: every character 4 pixels wide, a line of 9 with an ascent of 7 and a
// widest glyph of 6, so the canvas's margin is 15. It records what it is asked.
class TBoxPainter : public TTextPainter {
public:
    struct TCall {
        int X, Y;
        std::string Text, Face;
        int PixelHeight;
        TColor Ink, Back;
    };
    TTextMetrics Measure(const std::string& text, const std::string& face, int pixelHeight) override {
        Measured = {face, pixelHeight};
        return {4 * static_cast<int>(text.size()), 9, 7, 6};
    }
    void Draw(TBitmap24&, int x, int y, const std::string& text, const std::string& face, int pixelHeight, TColor ink,
              TColor back) override {
        Calls.push_back({x, y, text, face, pixelHeight, ink, back});
    }
    std::pair<std::string, int> Measured;
    std::vector<TCall> Calls;
};

class CanvasTextTest : public CanvasTest {
protected:
    void SetUp() override { SetTextPainter(&painter); }
    void TearDown() override { SetTextPainter(nullptr); }
    TBoxPainter painter;
};

TEST_F(CanvasTextTest, TextGoesToThePainterInTheCanvasFontAndColours) {
    Make(60, 30);
    canvas.FontName = "Courier New";
    canvas.FontHeight = 14;
    canvas.FontColor = Red;
    canvas.BrushColor = Green;
    canvas.TextOut(5, 4, "*10");
    ASSERT_EQ(painter.Calls.size(), 1u);
    const TBoxPainter::TCall& call = painter.Calls[0];
    EXPECT_EQ(std::tie(call.X, call.Y, call.Text, call.Face, call.PixelHeight),
              std::tuple(5, 4, "*10", "Courier New", 14));
    EXPECT_EQ(call.Ink, Red);
    EXPECT_EQ(call.Back, Green);
    canvas.FontName = "Times New Roman";
    canvas.FontHeight = 9;
    EXPECT_EQ(canvas.TextWidth("1.25"), 16);
    EXPECT_EQ(painter.Measured, std::pair(std::string("Times New Roman"), 9));
}

// Text is left out exactly when its box and the margin of 15 lie wholly outside: "*10"
// is 12 by 9, so x + 12 + 15 <= 0 or x >= 60 + 15, and likewise down. Positions at the
// 32-bit limits are left out without an offset overflowing on the way. Only text drawn
// notifies.
TEST_F(CanvasTextTest, TextIsLeftOutOnlyWhenWhollyBeyondTheMargin) {
    struct Case {
        std::int32_t x, y;
        bool drawn;
    };
    const Case cases[] = {
        {-27, 0, false},
        {-26, 0, true},
        {0, -24, false},
        {0, -23, true},
        {75, 0, false},
        {74, 0, true},
        {0, 45, false},
        {0, 44, true},
        {-26, -23, true},
        {74, 44, true},
        {INT32_MAX, 5, false},
        {INT32_MIN, 5, false},
        {5, INT32_MAX, false},
        {5, INT32_MIN, false},
        {INT32_MAX, INT32_MAX, false},
        {INT32_MIN, INT32_MIN, false},
        {INT32_MAX - 3, INT32_MIN + 3, false},
    };
    int notified = 0;
    canvas.OnChange = [&] { ++notified; };
    Make(60, 30);
    for (const Case& c : cases) {
        painter.Calls.clear();
        notified = 0;
        canvas.Shown();
        canvas.TextOut(c.x, c.y, "*10");
        EXPECT_EQ(painter.Calls.size(), c.drawn ? 1u : 0u) << c.x << "," << c.y;
        EXPECT_EQ(notified, c.drawn ? 1 : 0) << c.x << "," << c.y;
    }
}

// Neither asks the painter, so neither needs one.
TEST_F(CanvasTextTest, AnEmptyTextOrAnEmptyBitmapDrawsNothing) {
    int notified = 0;
    canvas.OnChange = [&] { ++notified; };
    SetTextPainter(nullptr);
    Make(10, 10);
    canvas.TextOut(0, 0, "");
    bitmap.SetSize(0, 0);
    canvas.TextOut(0, 0, "*10");
    EXPECT_EQ(notified, 0);
}

TEST_F(CanvasTextTest, TextWithNoPainterInstalledIsAFaultOfTheSetUp) {
    Make(10, 10);
    SetTextPainter(nullptr);
    EXPECT_DEATH(canvas.TextOut(0, 0, "*10"), "no text painter installed");
    EXPECT_DEATH(canvas.TextWidth("*10"), "no text painter installed");
}

}  // namespace
}  // namespace graph2d
