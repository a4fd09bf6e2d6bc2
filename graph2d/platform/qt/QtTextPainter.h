#pragma once
// Text into the bitmap with Qt's painter and this machine's fonts. The header names no
// Qt type, so that a main without Qt headers can install it; a QGuiApplication must
// exist while it is used.

#include "graph2d/raster/TextPainter.h"

#include <memory>

namespace graph2d {

class TQtTextPainter final : public TTextPainter {
public:
    TTextMetrics Measure(const std::string& text, const std::string& face, int pixelHeight) override;
    void Draw(TBitmap24& bitmap, int x, int y, const std::string& text, const std::string& face, int pixelHeight,
              TColor ink, TColor back) override;
};

std::unique_ptr<TTextPainter> MakeQtTextPainter();

}  // namespace graph2d
