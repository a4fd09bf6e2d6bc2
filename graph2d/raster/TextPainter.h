#pragma once
// Text into the bitmap is the one drawing whose glyphs come from outside: the backend
// that shows the windows (or a test) installs a painter that knows the machine's fonts.
// Every other pixel rule stays the canvas's own.

#include "graph2d/raster/Bitmap24.h"
#include "graph2d/raster/Color.h"

#include <string>

namespace graph2d {

// A text's box in a face: its advance width and the font's line height and ascent, and
// the widest glyph of the font, by which glyphs may overhang their box.
struct TTextMetrics {
    int Width = 0, Height = 0, Ascent = 0, MaxWidth = 0;
};

class TTextPainter {
public:
    virtual ~TTextPainter() = default;
    // face is a face name of the forms ("MS Sans Serif", "Times New Roman", ...); text is UTF-8.
    virtual TTextMetrics Measure(const std::string& text, const std::string& face, int pixelHeight) = 0;
    // Fills the text's box (top-left at x, y; Width x Height of Measure) with back, then
    // draws the glyphs in ink on the baseline Ascent below y, clipped to the bitmap.
    virtual void Draw(TBitmap24& bitmap, int x, int y, const std::string& text, const std::string& face,
                      int pixelHeight, TColor ink, TColor back) = 0;
};

// The painter the canvases use; installed before any text is drawn, and it must
// outlive its use. Drawing text with none installed is a fault of the program's set-up.
void SetTextPainter(TTextPainter* painter);
TTextPainter& CurrentTextPainter();

}  // namespace graph2d
