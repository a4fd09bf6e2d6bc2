#pragma once
// The plot: a 24-bit bitmap whose rows hold blue, green, red bytes, pixel i of a row
// at byte 3i, each row padded to a multiple of four bytes. A backend can paint text
// onto these bytes and show them in place, wrapped in an image of its own.

#include "graph2d/raster/Color.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace graph2d {

class TBitmap24 {
public:
    TBitmap24() = default;
    TBitmap24(const TBitmap24&) = delete;  // a backend's image may wrap the buffer
    TBitmap24& operator=(const TBitmap24&) = delete;

    // Every pixel starts black. A size without pixels (a side of 0) is 0 x 0.
    void SetSize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }

    // The rows one after another, Stride() bytes apart; no pixels, no bytes.
    std::uint8_t* Data() { return pixels_.data(); }
    const std::uint8_t* Data() const { return pixels_.data(); }
    std::ptrdiff_t Stride() const { return stride_; }

    std::uint8_t* Row(int y) { return Data() + static_cast<std::ptrdiff_t>(y) * stride_; }
    const std::uint8_t* Row(int y) const { return Data() + static_cast<std::ptrdiff_t>(y) * stride_; }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }
    // Unchecked: the caller has tested Contains.
    void Set(int x, int y, TColor c) {
        std::uint8_t* p = Row(y) + 3 * x;
        p[0] = c.B;
        p[1] = c.G;
        p[2] = c.R;
    }
    TColor Get(int x, int y) const {
        const std::uint8_t* p = Row(y) + 3 * x;
        return {p[2], p[1], p[0]};
    }

    // Every pixel set, row by row through the rows.
    void Fill(TColor c) {
        for (int y = 0; y < Height(); ++y) {
            std::uint8_t* row = Row(y);
            for (int x = 0; x < Width(); ++x, row += 3) {
                row[0] = c.B;
                row[1] = c.G;
                row[2] = c.R;
            }
        }
    }

private:
    std::vector<std::uint8_t> pixels_;
    int width_ = 0, height_ = 0;
    std::ptrdiff_t stride_ = 0;
};

}  // namespace graph2d
