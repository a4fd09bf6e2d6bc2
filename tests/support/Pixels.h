#pragma once
// The pixels of a bitmap in one colour, as (column, row) pairs, so that pictures are
// compared as sets; and a pattern to fill a bitmap with, so that a copy of it can be
// checked pixel by pixel; and a copy of a picture, to compare it with a later one.

#include "graph2d/raster/Bitmap24.h"
#include "graph2d/raster/Color.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace testing_support {

using TPixelSet = std::set<std::pair<int, int>>;

inline TPixelSet PixelsOf(const graph2d::TBitmap24& bitmap, graph2d::TColor c) {
    TPixelSet pixels;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Get(x, y) == c) pixels.insert({x, y});
    return pixels;
}

// A colour per pixel unlike its neighbours' (blue steps by 7 along a row and by 3 down
// a column, red and green scatter), so that any blending or shift shows.
inline graph2d::TColor Pattern(int x, int y) {
    const std::uint32_t h = static_cast<std::uint32_t>(x) * 2654435761u ^ static_cast<std::uint32_t>(y) * 40503u;
    return {static_cast<std::uint8_t>(h >> 24), static_cast<std::uint8_t>(h >> 16),
            static_cast<std::uint8_t>(x * 7 + y * 3)};
}

// Every pixel of the bitmap in its Pattern colour.
inline void PaintPattern(graph2d::TBitmap24& bitmap) {
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) bitmap.Set(x, y, Pattern(x, y));
}

// A bitmap's pixels as they were when taken; bitmaps themselves cannot be copied.
struct TPicture {
    int Width = 0, Height = 0;
    std::vector<graph2d::TColor> Pixels;  // row by row
    graph2d::TColor At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    friend bool operator==(const TPicture&, const TPicture&) = default;
};

inline TPicture PictureOf(const graph2d::TBitmap24& bitmap) {
    TPicture picture{bitmap.Width(), bitmap.Height(), {}};
    picture.Pixels.reserve(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height());
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) picture.Pixels.push_back(bitmap.Get(x, y));
    return picture;
}

}  // namespace testing_support
