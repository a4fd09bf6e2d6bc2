// Text through Qt's painter: the face map, the metrics, and the very pixels of the glyphs
// the plots' labels are made of, painted in place into the bitmap's padded rows.
#include "graph2d/platform/qt/FontMap.h"
#include "graph2d/platform/qt/QtTextPainter.h"
#include "graph2d/raster/Canvas.h"
#include "tests/support/Pixels.h"
#include "tests/support/Printers.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace graph2d {
namespace {

constexpr TColor Red{255, 0, 0}, Green{0, 200, 0}, Blue{0, 0, 255};

TEST(FontMap, FaceNamesBecomeLiberationFontsWithoutAntialiasing) {
    struct Case {
        const char* face;
        int asked;
        const char* family;
        int pixelSize;
    };
    const Case cases[] = {
        {"MS Sans Serif", 8, "Liberation Sans", 11},  // the bitmap face had no smaller size
        {"MS Sans Serif", 14, "Liberation Sans", 14},
        {"Times New Roman", 5, "Liberation Serif", 5},
        {"MS Serif", 12, "Liberation Serif", 12},
        {"Courier New", 12, "Liberation Mono", 12},
        {"Courier", 9, "Liberation Mono", 9},
        {"Arial", 3, "Liberation Sans", 3},
        {"", 0, "Liberation Sans", 1},
    };
    for (const Case& c : cases) {
        const QFont font = FaceFont(c.face, c.asked);
        EXPECT_EQ(font.family().toStdString(), c.family) << c.face;
        EXPECT_EQ(QFontInfo(font).family().toStdString(), c.family) << c.face << ": not on this machine";
        EXPECT_EQ(font.pixelSize(), c.pixelSize) << c.face << " " << c.asked;
        EXPECT_EQ(font.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias) << c.face;
    }
}

class QtTextPainterTest : public ::testing::Test {
protected:
    void Make(int w, int h, TColor fill) {
        bitmap.SetSize(w, h);
        bitmap.Fill(fill);
    }
    TBitmap24 bitmap;
    TCanvas canvas{bitmap};
};

// Pictures of the text at (2, 1) in black on white over blue: ' ' blue, left as it was,
// '.' the brush, '#' the ink. The widths 20 and 25 give rows without padding and with.
TEST_F(QtTextPainterTest, TheGlyphsHaveTheseExactPixels) {
    struct Case {
        const char* face;
        int pixelHeight;
        std::string text;
        TTextMetrics metrics;
        std::vector<std::string> picture;
    };
    const Case cases[] = {
        {"MS Sans Serif",
         11,
         "*10",
         {16, 12, 10, 12},
         {
             "                    ",
             "  ................  ",
             "  ................  ",
             "  .#....##...###..  ",
             "  ###..#.#..#...#.  ",
             "  .#.....#..#...#.  ",
             "  #.#....#..#...#.  ",
             "  .......#..#...#.  ",
             "  .......#..#...#.  ",
             "  .......#..#...#.  ",
             "  .....#####.###..  ",
             "  ................  ",
             "  ................  ",
             "                    ",
         }},
        {"Times New Roman",
         14,
         "\u017e\u22122",  // z with caron, minus sign, 2: the text is UTF-8
         {21, 15, 12, 15},
         {
             "                         ",
             "  .....................  ",
             "  .....................  ",
             "  .#.#...........####..  ",
             "  .##............#...#.  ",
             "  ...................#.  ",
             "  #####..............#.  ",
             "  #...#..............#.  ",
             "  ...#..#######.....#..  ",
             "  ..#..............#...  ",
             "  .#..............#....  ",
             "  #...#..........#.....  ",
             "  #####..........#####.  ",
             "  .....................  ",
             "  .....................  ",
             "  .....................  ",
             "                         ",
         }},
    };
    for (const Case& c : cases) {
        const TTextMetrics m = CurrentTextPainter().Measure(c.text, c.face, c.pixelHeight);
        EXPECT_EQ(std::tie(m.Width, m.Height, m.Ascent, m.MaxWidth),
                  std::tie(c.metrics.Width, c.metrics.Height, c.metrics.Ascent, c.metrics.MaxWidth))
            << c.face;
        const int w = static_cast<int>(c.picture[0].size()), h = static_cast<int>(c.picture.size());
        Make(w, h, Blue);
        canvas.FontName = c.face;
        canvas.FontHeight = c.pixelHeight;
        canvas.FontColor = Black;
        canvas.BrushColor = White;
        canvas.TextOut(2, 1, c.text);
        std::vector<std::string> painted(h, std::string(w, '?'));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const TColor p = bitmap.Get(x, y);
                painted[y][x] = p == Blue ? ' ' : p == White ? '.' : p == Black ? '#' : '?';
            }
        EXPECT_EQ(painted, c.picture) << c.face;
    }
}

// Whatever the font, the box starts at (x, y), is the brush colour where there is no ink,
// and is as wide as TextWidth and as high as the font's line.
TEST_F(QtTextPainterTest, TextStartsAtItsTopLeftOnTheBrushColour) {
    Make(60, 30, White);
    canvas.BrushColor = Green;
    canvas.FontColor = Red;
    canvas.TextOut(5, 4, "*10");
    const int width = canvas.TextWidth("*10");
    ASSERT_GT(width, 5);
    EXPECT_EQ(bitmap.Get(5, 4), Green);
    EXPECT_EQ(bitmap.Get(4, 4), White);
    EXPECT_EQ(bitmap.Get(5, 3), White);
    EXPECT_EQ(bitmap.Get(5 + width, 4), White);
    EXPECT_EQ(bitmap.Get(5 + width - 1, 4), Green);
    EXPECT_GT(testing_support::PixelsOf(bitmap, Red).size(), 5u);
    EXPECT_EQ(testing_support::PixelsOf(bitmap, Green).size() + testing_support::PixelsOf(bitmap, Red).size(),
              static_cast<std::size_t>(width) * QFontMetrics(FaceFont("MS Sans Serif", 11)).height());
}

// A box over the border is cut there: only its inside part is painted.
TEST_F(QtTextPainterTest, TextOverTheBorderIsClippedToTheBitmap) {
    Make(60, 30, White);
    canvas.BrushColor = Green;
    const int width = canvas.TextWidth("*10");
    canvas.TextOut(-width + 1, 0, "*10");  // one column of its box shows
    EXPECT_EQ(bitmap.Get(0, 0), Green);
    EXPECT_EQ(bitmap.Get(1, 0), White);
    canvas.TextOut(59, 29, "*10");  // one pixel of its box shows
    EXPECT_EQ(bitmap.Get(59, 29), Green);
    EXPECT_EQ(bitmap.Get(58, 29), White);
    EXPECT_EQ(bitmap.Get(59, 28), White);
}

}  // namespace
}  // namespace graph2d

// One application for the whole run: Qt's fonts need it. Headless even when run by hand.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_SCALE_FACTOR", "1");
    QGuiApplication app(argc, argv);
    graph2d::TQtTextPainter painter;
    graph2d::SetTextPainter(&painter);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
