#include "graph2d/raster/Bitmap24.h"

#include <stdexcept>

namespace graph2d {

void TBitmap24::SetSize(int width, int height) {
    if (width < 0 || height < 0) throw std::invalid_argument("bitmap size must not be negative");
    // Rows are addressed with 16-bit byte offsets on the original platform: 10922 pixels.
    if (width > 10922) throw std::invalid_argument("bitmap wider than 10922 pixels");
    if (width == 0 || height == 0) width = height = 0;
    const std::ptrdiff_t stride = (std::ptrdiff_t{3} * width + 3) & ~std::ptrdiff_t{3};
    // Allocated before anything changes, so a failed allocation leaves the old picture.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride * height));
    pixels_.swap(pixels);
    width_ = width;
    height_ = height;
    stride_ = stride;
}

}  // namespace graph2d
