#pragma once
// The pixels of a bitmap in one colour, as (column, row) pairs, so that pictures are
// compared as sets.

#include "graph2d/raster/Bitmap24.h"
#include "graph2d/raster/Color.h"

#include <set>
#include <utility>

namespace testing_support {

using TPixelSet = std::set<std::pair<int, int>>;

inline TPixelSet PixelsOf(const graph2d::TBitmap24& bitmap, graph2d::TColor c) {
    TPixelSet pixels;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Get(x, y) == c) pixels.insert({x, y});
    return pixels;
}

}  // namespace testing_support
