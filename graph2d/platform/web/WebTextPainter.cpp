#include "graph2d/platform/web/WebTextPainter.h"

#include "graph2d/platform/web/WebBridge.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace graph2d {
namespace {

// The rectangle clipped to the bitmap, in 64 bits: a text may stand near the 32-bit limits.
void FillClipped(TBitmap24& bitmap, std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
                 TColor c) {
    const std::int64_t x0 = std::max<std::int64_t>(left, 0), y0 = std::max<std::int64_t>(top, 0);
    const std::int64_t x1 = std::min<std::int64_t>(left + width, bitmap.Width());
    const std::int64_t y1 = std::min<std::int64_t>(top + height, bitmap.Height());
    for (std::int64_t y = y0; y < y1; ++y)
        for (std::int64_t x = x0; x < x1; ++x) bitmap.Set(static_cast<int>(x), static_cast<int>(y), c);
}

}  // namespace

TTextMetrics TWebTextPainter::Measure(const std::string& text, const std::string& face, int pixelHeight) {
    int m[4] = {};
    kit_measure_text(text.c_str(), face.c_str(), pixelHeight, m);
    return {m[0], m[1], m[2], m[3]};
}

// The page answers the glyphs as a mask of whole pixels, with the place of the text's
// top-left corner in it; the mask reaches beyond the box where glyphs overhang it.
void TWebTextPainter::Draw(TBitmap24& bitmap, int x, int y, const std::string& text, const std::string& face,
                           int pixelHeight, TColor ink, TColor back) {
    if (bitmap.Width() == 0 || bitmap.Height() == 0) return;
    const TTextMetrics metrics = Measure(text, face, pixelHeight);
    FillClipped(bitmap, x, y, metrics.Width, metrics.Height, back);
    int box[4] = {};
    kit_render_text(text.c_str(), face.c_str(), pixelHeight, box);
    const int width = box[0], height = box[1];
    if (width <= 0 || height <= 0) return;
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    kit_take_mask(mask.data(), static_cast<int>(mask.size()));
    const std::int64_t left = std::int64_t{x} - box[2], top = std::int64_t{y} - box[3];
    for (int row = 0; row < height; ++row) {
        const std::int64_t by = top + row;
        if (by < 0 || by >= bitmap.Height()) continue;
        for (int column = 0; column < width; ++column) {
            const std::int64_t bx = left + column;
            if (bx < 0 || bx >= bitmap.Width() || !mask[static_cast<std::size_t>(row) * width + column]) continue;
            bitmap.Set(static_cast<int>(bx), static_cast<int>(by), ink);
        }
    }
}

std::unique_ptr<TTextPainter> MakeWebTextPainter() { return std::make_unique<TWebTextPainter>(); }

}  // namespace graph2d
