#pragma once
// Text into the bitmap with the browser's fonts: the page draws the glyphs onto a
// canvas of its own, and every pixel it covers at least half becomes ink, so the
// plot's text has crisp pixels as a bitmap face has.

#include "graph2d/raster/TextPainter.h"

#include <memory>

namespace graph2d {

class TWebTextPainter final : public TTextPainter {
public:
    TTextMetrics Measure(const std::string& text, const std::string& face, int pixelHeight) override;
    void Draw(TBitmap24& bitmap, int x, int y, const std::string& text, const std::string& face, int pixelHeight,
              TColor ink, TColor back) override;
};

std::unique_ptr<TTextPainter> MakeWebTextPainter();

}  // namespace graph2d
