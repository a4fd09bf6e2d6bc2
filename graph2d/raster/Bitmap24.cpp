#include "graph2d/raster/Bitmap24.h"

#include <stdexcept>

namespace graph2d {

void TBitmap24::SetSize(int width, int height) {
    if (width < 0 || height < 0) throw std::invalid_argument("bitmap size must not be negative");
    // Rows are addressed with 16-bit byte offsets on the original platform: 10922 pixels.
    if (width > 10922) throw std::invalid_argument("bitmap wider than 10922 pixels");
    image_ = QImage(width, height, QImage::Format_BGR888);
    base_ = image_.bits();
    stride_ = image_.bytesPerLine();
}

}  // namespace graph2d
