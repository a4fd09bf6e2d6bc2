#pragma once
// The plot: a 24-bit bitmap whose rows hold blue, green, red bytes, pixel i of a row
// at byte 3i. Backed by a QImage of the same byte layout so that text can be painted
// onto it and the window can show it without conversion.

#include "graph2d/raster/Color.h"

#include <QImage>
#include <cstdint>

namespace graph2d {

class TBitmap24 {
public:
    TBitmap24() = default;
    TBitmap24(const TBitmap24&) = delete;  // rows are written through a cached pointer
    TBitmap24& operator=(const TBitmap24&) = delete;

    void SetSize(int width, int height);
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }

    std::uint8_t* Row(int y) { return base_ + static_cast<std::ptrdiff_t>(y) * stride_; }
    const std::uint8_t* Row(int y) const { return base_ + static_cast<std::ptrdiff_t>(y) * stride_; }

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

    // For painting text onto the bitmap and showing it; never copy it while drawing.
    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }

private:
    QImage image_;
    std::uint8_t* base_ = nullptr;
    std::ptrdiff_t stride_ = 0;
};

}  // namespace graph2d
