#pragma once
// The drawing surface over a 24-bit bitmap. Every pixel rule is ours and exact:
// lines leave out their end pixel and clip at the border; a rectangle or an ellipse
// covers its box without the right column and the bottom row. Only the glyphs of
// text come from the installed text painter, onto the same bitmap.

#include "graph2d/raster/Bitmap24.h"
#include "graph2d/raster/Color.h"

#include <cstdint>
#include <functional>
#include <string>

namespace graph2d {

class TCanvas {
public:
    explicit TCanvas(TBitmap24& bitmap) : bitmap_(bitmap) {}

    TColor PenColor = Black;
    int PenWidth = 1;
    TColor BrushColor = White;
    TColor FontColor = Black;
    std::string FontName = "MS Sans Serif";
    int FontHeight = 11;  // pixels

    void MoveTo(std::int32_t x, std::int32_t y) {
        penX_ = x;
        penY_ = y;
    }
    void LineTo(std::int32_t x, std::int32_t y);
    std::int32_t PenX() const { return penX_; }
    std::int32_t PenY() const { return penY_; }

    // Outlined with the pen, filled with the brush; corners in either order.
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    // Fills with the brush the 4-connected region around (x, y) not of the border colour.
    void FloodFill(std::int32_t x, std::int32_t y, TColor border);

    void SetPixel(std::int32_t x, std::int32_t y, TColor c);
    // A pixel outside the bitmap reads as black.
    TColor GetPixel(std::int32_t x, std::int32_t y) const;

    // (x, y) is the text's top-left corner; the background is the brush colour. Text is UTF-8.
    void TextOut(std::int32_t x, std::int32_t y, const std::string& text);
    int TextWidth(const std::string& text) const;

    // Called once when a drawing operation first changes the picture after it was last
    // shown, so the window can schedule a repaint; writes into the rows do not count.
    std::function<void()> OnChange;
    // The picture has been shown: the next drawing notifies again.
    void Shown() { changed_ = false; }

private:
    void Changed() {
        if (changed_) return;
        changed_ = true;
        if (OnChange) OnChange();
    }
    bool changed_ = false;
    void FillPen(std::int64_t x1, std::int64_t x2, std::int64_t y1, std::int64_t y2);
    TBitmap24& bitmap_;
    std::int32_t penX_ = 0, penY_ = 0;
};

}  // namespace graph2d
