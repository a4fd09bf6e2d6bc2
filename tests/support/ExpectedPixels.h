#pragma once
// Expected pictures shared by the desktop tests and the browser's (tests/pixels/*.pixels,
// described in tests/pixels/README.md): a plot as rows of colour runs, with the texts
// the drawing writes into it. Neither side compares the pixels of a text's box, whose
// glyphs come from each platform's own fonts; every other pixel must be equal.
#include "graph2d/raster/Bitmap24.h"
#include "graph2d/raster/Color.h"
#include "graph2d/raster/TextPainter.h"
#include "tests/support/Pixels.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A text as the canvas hands it to the painter: the top-left of its box, the font's
// pixel height and the text.
struct TDrawnText {
    int X = 0, Y = 0, Height = 0;
    std::string Text;
    friend bool operator==(const TDrawnText&, const TDrawnText&) = default;
};

// The pixels left uncompared for a text of n characters at (x, y) in a font h pixels
// high: columns x - 2 ... x + n * h + 1, rows y - 2 ... y + 2 * h + 1. A glyph is
// narrower than its font is high and a line lower than twice that, whichever fonts a
// platform has.
bool InTextBox(const TDrawnText& text, int x, int y);

struct TExpectedPixels {
    int Width = 0, Height = 0;
    std::vector<TDrawnText> Texts;
    std::vector<graph2d::TColor> Pixels;  // row by row
    graph2d::TColor At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    bool Compared(int x, int y) const;  // outside every text box
};

// The pixels of one colour, as (column, row).
inline TPixelSet PixelsOf(const TExpectedPixels& expected, graph2d::TColor c) {
    TPixelSet pixels;
    for (int y = 0; y < expected.Height; ++y)
        for (int x = 0; x < expected.Width; ++x)
            if (expected.At(x, y) == c) pixels.insert({x, y});
    return pixels;
}

// The file of that name in tests/pixels; a malformed file throws.
TExpectedPixels ReadSharedPixels(const std::string& name);

// A pixel of a file worked out by hand, apart from the program.
struct TSample {
    int X, Y;
    graph2d::TColor Colour;
};

// Each sample lies outside the text boxes, so both sides compare it, and has its colour.
::testing::AssertionResult HasSamples(const TExpectedPixels& expected, std::initializer_list<TSample> samples);

// What a drawing showed: its picture and the texts written into it, in order.
struct TShownDrawing {
    TPicture Picture;
    std::vector<TDrawnText> Texts;
};

// Stands in for the installed text painter for its lifetime: it measures as that one
// does and records every text drawn; a blank one draws nothing at all, not even the box.
class TTextRecorder : public graph2d::TTextPainter {
public:
    explicit TTextRecorder(bool blank);
    ~TTextRecorder() override;
    graph2d::TTextMetrics Measure(const std::string& text, const std::string& face, int pixelHeight) override;
    void Draw(graph2d::TBitmap24& bitmap, int x, int y, const std::string& text, const std::string& face,
              int pixelHeight, graph2d::TColor ink, graph2d::TColor back) override;
    // The texts drawn since the last call.
    std::vector<TDrawnText> TakeTexts();
    // The bitmap's picture and the texts drawn since the last call.
    TShownDrawing Shown(const graph2d::TBitmap24& bitmap);

private:
    graph2d::TTextPainter& painter_;
    bool blank_;
    std::vector<TDrawnText> texts_;
};

// Runs the drawing twice, each time from a fresh start of the program, once with the
// desktop's text painter and once with a blank one, and holds the first to the shared
// file: the same texts at the same places, every pixel outside their boxes the same,
// and the blank run differing only inside them, so that no other pixel depends on the
// fonts. With PLANE_RECORD_PIXELS set it writes the file instead, with the description
// as its comment, and fails so that the run is repeated without it.
::testing::AssertionResult MatchesSharedPixels(const std::string& name, const std::string& description,
                                               const std::function<TShownDrawing(TTextRecorder&)>& drawAfresh);

// A program's control window made afresh for each drawing, on the scripted platform,
// with no box left from the last one.
template <class TPanel>
class TFreshProgram : public ::testing::Test {
protected:
    void Start() {
        panel.reset();
        platform.Boxes.clear();
        panel = std::make_unique<TPanel>();
        panel->Show();
    }
    ScriptedPlatform platform;
    std::unique_ptr<TPanel> panel;
};

}  // namespace testing_support
