// The plot window: mapping with extended precision and ties to even, the two forms of
// its operations, PixelLine's walk, and faults reported at the handler boundary.
#include "graph2d/engine/Fault.h"
#include "graph2d/plot/Draw2D.h"
#include "lumora/PlotForm.h"
#include "orbanel/PlotForm.h"
#include "orbanel/PlotWindow.h"
#include "tests/support/Pixels.h"
#include "tests/support/Printers.h"
#include "tests/support/ScriptedPlatform.h"
#include "tesvik/PlotForm.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <random>
#include <set>
#include <utility>

namespace graph2d {
namespace {

using testing_support::ScriptedPlatform;
using testing_support::TShownBox;
using PixelSet = std::set<std::pair<int, int>>;

constexpr TColor Red{200, 0, 0};

// Both end rows belong to the column, so fromRow must not exceed toRow or the set is empty.
PixelSet Column(int x, int fromRow, int toRow) {
    PixelSet s;
    for (int y = fromRow; y <= toRow; ++y) s.insert({x, y});
    return s;
}

class Draw2DTest : public ::testing::Test {
protected:
    // A plot window of the library's class, or of a program's class built on it.
    template <class TPlot = TDraw2D>
    TPlot& Make(const TPlotForm& form, int w, int h, TPlotSettings settings = {}) {
        // The reference is taken before the pointer moves into draw, whose type is the base class,
        // so a test can still reach members of the program's own class. A second call destroys the
        // window of the first, and references to that one dangle. The size is set before the fill
        // so that white covers the whole plot.
        auto plot = std::make_unique<TPlot>(form, settings);
        TPlot& made = *plot;
        draw = std::move(plot);
        draw->SetPlotSize(w, h);
        draw->FillPlot(White);
        return made;
    }
    PixelSet PixelsOf(TColor c) const { return testing_support::PixelsOf(draw->Image1->Bitmap, c); }
    // Members are destroyed in reverse order, so the window goes before the platform it ran on.
    ScriptedPlatform platform;
    std::unique_ptr<TDraw2D> draw;
};

TEST_F(Draw2DTest, MapsTheViewOntoThePlot) {
    Make(lumora::PlotForm, 656, 652);
    draw->SetView(-9, 9, -9, 9);
    EXPECT_EQ(draw->ScaleX, 656.0 / 18);
    EXPECT_EQ(draw->ScaleY, 652.0 / 18);
    // Rows run against y, so the top of the view is row 0. The upper bound of x lands on column
    // 656, one past the last column of the plot.
    struct {
        double world;
        int x, y;
    } cases[] = {{-9, 0, 652}, {9, 656, 0}, {0, 328, 326}};
    for (auto c : cases) {
        EXPECT_EQ(draw->ScreenX(c.world), c.x) << c.world;
        EXPECT_EQ(draw->ScreenY(c.world), c.y) << c.world;
    }
    EXPECT_EQ(draw->ViewX1, 0);  // SetView keeps its hands off the view fields
}

TEST_F(Draw2DTest, HalvesRoundToEven) {
    Make(tesvik::PlotForm, 10, 10);
    draw->SetView(0, 10, 0, 10);  // one pixel per unit, x straight through
    // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Cutting toward zero would
    // fail on 3.5, rounding halves up on 2.5, and rounding them away from zero on -2.5.
    struct {
        double x;
        int column;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {2.4999999, 2}, {1.5, 2}};
    for (auto c : cases) EXPECT_EQ(draw->ScreenX(c.x), c.column) << c.x;
    EXPECT_EQ(draw->ScreenY(7.5), 2);  // 10 - 7.5 = 2.5
}

TEST_F(Draw2DTest, TheMappingUsesExtendedPrecision) {
    Make(tesvik::PlotForm, 3, 3);
    // ScaleX * x + OffsetX is 0.5 + 2^-60 in extended precision and exactly 0.5 in double.
    draw->ScaleX = 1;
    draw->OffsetX = 0.5;
    // A 64-bit mantissa holds 0.5 with bits down to 2^-64, so the small excess survives and lifts
    // the value above the tie, to column 1. At x = 0 the tie is exact and goes to the even 0.
    EXPECT_EQ(draw->ScreenX(0x1p-60), 1);
    EXPECT_EQ(draw->ScreenX(0), 0);
}

TEST_F(Draw2DTest, FaultsOfTheMapping) {
    Make(tesvik::PlotForm, 100, 100);
    EXPECT_THROW(draw->SetView(1, 1, 0, 1), ZeroDivideFault);
    EXPECT_THROW(draw->SetView(0, 1, 2, 2), ZeroDivideFault);
    // A valid view, 100 pixels per unit, so that the faults below come from the conversion to a
    // 32-bit pixel and not from the division by an empty range.
    draw->SetView(0, 1, 0, 1);
    EXPECT_THROW(draw->ScreenX(1e300), InvalidOperationFault);
    EXPECT_THROW(draw->ScreenY(-1e300), InvalidOperationFault);
    EXPECT_THROW(draw->ScreenX(std::numeric_limits<double>::quiet_NaN()), InvalidOperationFault);
    EXPECT_EQ(draw->ScreenX(-21474836.48), -2147483648);  // the last column that fits
    // The same distance to the right is 2147483648, one more than the largest 32-bit integer.
    EXPECT_THROW(draw->ScreenX(21474836.48), InvalidOperationFault);
}

TEST_F(Draw2DTest, AFaultEndsTheHandlerAndIsShownInTheGeneralBox) {
    Make(tesvik::PlotForm, 100, 100);
    bool after = false;
    // The fault leaves the lambda at SetView, so the assignment after it is never reached;
    // RunHandler catches it and shows its text instead of passing it on to the test.
    RunHandler([&] {
        draw->SetView(3, 3, 0, 1);
        after = true;
    });
    EXPECT_FALSE(after);
    ASSERT_EQ(platform.Boxes.size(), 1u);
    EXPECT_EQ(platform.Boxes[0].BoxKind, TShownBox::Fault);
    EXPECT_EQ(platform.Boxes[0].Text, "Floating point division by zero");
    // A fault in one handler does not keep the next from running, and each gets its own box.
    RunHandler([&] {
        draw->SetView(0, 1, 0, 1);
        (void)draw->ScreenX(1e300);
    });
    EXPECT_EQ(platform.Boxes.at(1).Text, "Invalid floating point operation");
}

TEST_F(Draw2DTest, PixelLineSetsBothEndsAlongTheErrorTermWalk) {
    struct Case {
        TPixelPoint q1, q2;
        PixelSet pixels;
    };
    // The walk starts at the left end whichever end is given first, which shows where a tie
    // arises. From (0, 9) to (2, 5) the column moves by half a pixel per row, and a tie stays on
    // the old column: (0, 8), then (1, 7), (1, 6). Starting at (2, 5) would give (2, 6) and (1, 8)
    // instead.
    const Case cases[] = {
        {{10, 20}, {10, 10}, Column(10, 10, 20)},
        {{10, 10}, {10, 20}, Column(10, 10, 20)},
        {{0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        {{5, 2}, {0, 0}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        {{0, 5}, {5, 3}, {{0, 5}, {1, 5}, {2, 4}, {3, 4}, {4, 3}, {5, 3}}},
        {{0, 0}, {2, 5}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
        {{2, 5}, {0, 9}, {{0, 9}, {0, 8}, {1, 7}, {1, 6}, {2, 5}}},
        {{3, 4}, {7, 4}, {{3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}}},
        {{6, 6}, {6, 6}, {{6, 6}}},
        {{0, 0}, {25, 5}, {}},  // one end at column W: nothing at all
        {{0, -1}, {5, 5}, {}},  // one end above the plot
    };
    for (const Case& c : cases) {
        // A fresh white plot for each case, so that no red is left over from the one before.
        Make(tesvik::PlotForm, 25, 25);
        draw->PixelLine(c.q1, c.q2, Red);
        EXPECT_EQ(PixelsOf(Red), c.pixels) << c.q1.x << "," << c.q1.y << " -> " << c.q2.x << "," << c.q2.y;
    }
    Make(tesvik::PlotForm, 25, 25);
    draw->PixelLine({10, 10}, {20, 20}, Red);
    PixelSet diagonal;
    for (int k = 0; k <= 10; ++k) diagonal.insert({10 + k, 10 + k});
    EXPECT_EQ(PixelsOf(Red), diagonal);
    // Eleven cases and the diagonal each made one window, and each was filled once; a new case
    // above raises this number.
    EXPECT_EQ(platform.RepaintCount, 12);  // FillPlot repaints; PixelLine never does
}

// The canvas line walks like PixelLine from the same start and only leaves out its end.
TEST_F(Draw2DTest, CanvasLineIsPixelLineWithoutItsEnd) {
    // The fixed seed repeats the same lines on every run, so a failure can be found again.
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> coord(0, 39);
    for (int i = 0; i < 200; ++i) {
        TPixelPoint a{coord(rng), coord(rng)}, b{coord(rng), coord(rng)};
        // PixelLine walks from its left end but the canvas from where MoveTo put it. Without the
        // swap the two could start at opposite ends and settle ties differently.
        if (b.x < a.x) std::swap(a, b);
        if (a == b) continue;
        Make(tesvik::PlotForm, 40, 40);
        draw->PixelLine(a, b, Red);
        PixelSet expected = PixelsOf(Red);
        expected.erase({b.x, b.y});
        // Both lines share one bitmap, so the first has to be wiped before the second is drawn.
        draw->FillPlot(White);
        draw->Canvas().PenColor = Red;
        draw->Canvas().MoveTo(a.x, a.y);
        draw->Canvas().LineTo(b.x, b.y);
        ASSERT_EQ(PixelsOf(Red), expected) << a.x << "," << a.y << " -> " << b.x << "," << b.y;
    }
}

TEST_F(Draw2DTest, DrawSegmentCanvasFormLeavesOutP2AndPixelFormSetsIt) {
    TPlotSettings pixelForm;
    pixelForm.Segment = TSegmentForm::Pixel;
    for (bool pixel : {false, true}) {
        // Default settings choose the canvas form, which covers columns 2 to 11, ten pixels; the
        // pixel form adds column 12.
        Make(tesvik::PlotForm, 20, 20, pixel ? pixelForm : TPlotSettings{});
        draw->SetView(0, 20, 0, 20);
        draw->DrawSegment({2, 18}, {12, 18}, Red);  // row 2, columns 2..12
        EXPECT_EQ(draw->ReadPixel(2, 2), Red);
        EXPECT_EQ(draw->ReadPixel(11, 2), Red);
        EXPECT_EQ(draw->ReadPixel(12, 2), pixel ? Red : White);
        EXPECT_EQ(PixelsOf(Red).size(), pixel ? 11u : 10u);
    }
}

TEST_F(Draw2DTest, ClearPlotPlainAndFramed) {
    Make(tesvik::PlotForm, 30, 20);
    draw->FillPlot(Red);
    draw->ClearPlot(White);
    EXPECT_EQ(PixelsOf(White).size(), 600u);
    EXPECT_EQ(draw->Canvas().BrushColor, White);  // later text gets this background

    TPlotSettings framed;
    framed.Clear = TClearForm::Framed;
    orbanel::TDraw2D& framedPlot = Make<orbanel::TDraw2D>(orbanel::PlotForm, 30, 20, framed);
    draw->FillPlot(Red);
    // ClearPlot takes the frame's colour from here, so it has to be set before the call.
    framedPlot.DialogColor = {0, 0, 255};
    draw->ClearPlot({255, 255, 0});
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            // The framed form stops one pixel short on the right and at the bottom: column 29 and
            // row 19 keep the old red, the frame runs round 0 to 28 by 0 to 18, and only the
            // inside gets the colour passed in.
            const TColor want = (x == 29 || y == 19)                       ? Red
                                : (x == 0 || x == 28 || y == 0 || y == 18) ? TColor{0, 0, 255}
                                                                           : TColor{255, 255, 0};
            ASSERT_EQ(draw->ReadPixel(x, y), want) << x << "," << y;
        }
}

TEST_F(Draw2DTest, CrossesNearAnEdgeAreNotDrawn) {
    Make(tesvik::PlotForm, 30, 30);
    draw->SetView(0, 30, 0, 30);
    // The left arm would reach column 4 - 5 = -1. The whole cross is then dropped, not clipped,
    // even the upright line that would fit.
    draw->DrawCross({4, 15}, 5, Red);  // centre at column 4
    EXPECT_TRUE(PixelsOf(Red).empty());
    draw->DrawCross({15, 15}, 5, Red);  // a plus whose arms leave out their ends
    PixelSet plus;
    // Each line covers offsets -5 to 4, ten pixels, and both share the centre, so the set holds
    // 19.
    for (int k = -5; k < 5; ++k) {
        plus.insert({15 + k, 15});
        plus.insert({15, 15 + k});
    }
    EXPECT_EQ(PixelsOf(Red), plus);
}

TEST_F(Draw2DTest, PolylineJoinsTheFirstNPoints) {
    Make(tesvik::PlotForm, 30, 30);
    draw->SetView(0, 30, 0, 30);
    TPointList points{};
    points[0] = {2, 28};
    points[1] = {10, 28};
    points[2] = {10, 20};
    points[3] = {20, 20};
    // One point has no partner to join, so nothing is drawn.
    draw->DrawPolyline(points, 1, Red);
    EXPECT_TRUE(PixelsOf(Red).empty());
    draw->DrawPolyline(points, 3, Red);
    // Two segments of eight pixels: columns 2 to 9 of row 2, then rows 2 to 9 of column 10. The
    // corner left out by the first is set by the second as its start, while the last point stays
    // white. The fourth point lies beyond n and is ignored.
    EXPECT_EQ(PixelsOf(Red).size(), 16u);
    EXPECT_EQ(draw->ReadPixel(10, 2), Red);
    EXPECT_EQ(draw->ReadPixel(10, 10), White);
}

TEST_F(Draw2DTest, FormsArePlacedAsDesignedAndPanelsFollowUntilSetPlotSize) {
    // Built without Make, which would call SetPlotSize and so end the following that is checked
    // first.
    draw = std::make_unique<TDraw2D>(lumora::PlotForm, TPlotSettings{});
    draw->Show();
    EXPECT_EQ(draw->Caption(), "2D Graphic Plane");
    EXPECT_EQ(draw->Geometry().Size(), (TSize{658, 654}));
    EXPECT_EQ(draw->Panel1->Geometry().Size(), (TSize{658, 654}));
    EXPECT_EQ(draw->Image1->Geometry(), (TRect{1, 1, 656, 652}));
    draw->SetPlotSize(656, 652);
    // The window grows, but the panel and the image keep the size SetPlotSize gave them.
    draw->Resize(700, 700);
    EXPECT_EQ(draw->Panel1->Geometry().Size(), (TSize{656, 652}));
    EXPECT_EQ(draw->Image1->Geometry().Size(), (TSize{656, 652}));
    EXPECT_EQ(draw->PlotWidth(), 656);
}

TEST_F(Draw2DTest, ClosingThePlotWindowEndsTheProgram) {
    Make(tesvik::PlotForm, 10, 10);
    draw->Show();
    // The scripted platform only records the request to quit, so the test can go on and check it.
    draw->Closed();  // as the user closes it
    EXPECT_TRUE(platform.QuitRequested);
}

TEST_F(Draw2DTest, ReportErrorShowsAPendingMessage) {
    Make(tesvik::PlotForm, 10, 10);
    // With no message pending there is no box either, as the single box counted below shows.
    EXPECT_FALSE(ReportError(*draw));
    draw->ErrorText = "Dělení nulou";
    EXPECT_TRUE(ReportError(*draw));
    ASSERT_EQ(platform.Boxes.size(), 1u);
    EXPECT_EQ(platform.Boxes[0].BoxKind, TShownBox::Error);
    EXPECT_EQ(platform.Boxes[0].Text, "Dělení nulou");
    // Showing the message does not clear it.
    EXPECT_EQ(draw->ErrorText, "Dělení nulou");
}

}  // namespace
}  // namespace graph2d
