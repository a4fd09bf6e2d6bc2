#include "graph2d/raster/Canvas.h"

#include "graph2d/raster/LineRaster.h"
#include "graph2d/raster/TextPainter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace graph2d {
namespace {

struct TBox {
    std::int64_t x1, y1, x2, y2;  // covers [x1, x2) x [y1, y2)
};

void PutColor(std::uint8_t* p, TColor c) {
    p[0] = c.B;
    p[1] = c.G;
    p[2] = c.R;
}

bool IsColor(const std::uint8_t* p, TColor c) { return p[0] == c.B && p[1] == c.G && p[2] == c.R; }

// Corners in either order give the same box.
TBox NormalBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace

// A wide pen covers the union of the squares of its width centred on the pixels of the
// thin line. Both coordinates of those pixels are monotone and change by at most one per
// step, so each square adds to the one before only a strip of one column and one row:
// the cost follows the pixels covered, not the square of the width.
void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
    const std::int64_t width = std::max(PenWidth, 1);
    const std::int64_t from = -(width - 1) / 2, to = width / 2;  // the square around a pixel
    // Only pixels whose square reaches the bitmap matter.
    const TClipRect clip{-to, -to, std::int64_t{bitmap_.Width()} - 1 - from, std::int64_t{bitmap_.Height()} - 1 - from};
    bool first = true;
    std::int64_t lastX = 0, lastY = 0;
    ForEachLinePixel(penX_, penY_, x, y, clip, [&](int px, int py) {
        const std::int64_t stepX = px - lastX, stepY = py - lastY;
        if (width == 1) {
            bitmap_.Set(px, py, PenColor);
        } else if (first || std::abs(stepX) > 1 || std::abs(stepY) > 1) {
            FillPen(px + from, px + to, py + from, py + to);
        } else {
            const std::int64_t column = px + (stepX > 0 ? to : from), row = py + (stepY > 0 ? to : from);
            if (stepX != 0) FillPen(column, column, py + from, py + to);
            if (stepY != 0) FillPen(px + from, px + to, row, row);
        }
        first = false;
        lastX = px;
        lastY = py;
    });
    Changed();
    penX_ = x;
    penY_ = y;
}

// Sets the pixels of [x1, x2] x [y1, y2] that lie in the bitmap to the pen colour.
void TCanvas::FillPen(std::int64_t x1, std::int64_t x2, std::int64_t y1, std::int64_t y2) {
    x1 = std::max<std::int64_t>(x1, 0);
    y1 = std::max<std::int64_t>(y1, 0);
    x2 = std::min<std::int64_t>(x2, bitmap_.Width() - 1);
    y2 = std::min<std::int64_t>(y2, bitmap_.Height() - 1);
    for (std::int64_t row = y1; row <= y2; ++row) {
        std::uint8_t* p = bitmap_.Row(static_cast<int>(row));
        for (std::int64_t column = x1; column <= x2; ++column) PutColor(p + 3 * column, PenColor);
    }
}

void TCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const TBox box = NormalBox(x1, y1, x2, y2);
    const std::int64_t left = std::max<std::int64_t>(box.x1, 0), top = std::max<std::int64_t>(box.y1, 0);
    const std::int64_t right = std::min<std::int64_t>(box.x2, bitmap_.Width());
    const std::int64_t bottom = std::min<std::int64_t>(box.y2, bitmap_.Height());
    if (left >= right || top >= bottom) return;
    Changed();
    const int pen = std::max(PenWidth, 1);
    // Two row patterns, the outline's and the inside's, copied onto every row of the box.
    const std::size_t bytes = static_cast<std::size_t>(right - left) * 3;
    std::vector<std::uint8_t> edgeRow(bytes), innerRow(bytes);
    for (std::int64_t x = left; x < right; ++x) {
        const bool edge = x < box.x1 + pen || x >= box.x2 - pen;
        PutColor(&edgeRow[(x - left) * 3], PenColor);
        PutColor(&innerRow[(x - left) * 3], edge ? PenColor : BrushColor);
    }
    for (std::int64_t y = top; y < bottom; ++y) {
        const bool edge = y < box.y1 + pen || y >= box.y2 - pen;
        std::memcpy(bitmap_.Row(static_cast<int>(y)) + left * 3, edge ? edgeRow.data() : innerRow.data(), bytes);
    }
}

void TCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const TBox box = NormalBox(x1, y1, x2, y2);
    if (box.x2 == box.x1 || box.y2 == box.y1) return;
    Changed();
    const double cx = (box.x1 + box.x2) / 2.0, cy = (box.y1 + box.y2) / 2.0;
    const double rx = (box.x2 - box.x1) / 2.0, ry = (box.y2 - box.y1) / 2.0;
    // A pixel belongs to the ellipse when its centre does; the outline is the ring of
    // member pixels that have a 4-neighbour outside.
    auto inside = [&](std::int64_t x, std::int64_t y) {
        const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
        return u * u + v * v <= 1.0;
    };
    const std::int64_t left = std::max<std::int64_t>(box.x1, 0), top = std::max<std::int64_t>(box.y1, 0);
    const std::int64_t right = std::min<std::int64_t>(box.x2, bitmap_.Width());
    const std::int64_t bottom = std::min<std::int64_t>(box.y2, bitmap_.Height());
    for (std::int64_t y = top; y < bottom; ++y)
        for (std::int64_t x = left; x < right; ++x) {
            if (!inside(x, y)) continue;
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            bitmap_.Set(static_cast<int>(x), static_cast<int>(y), edge ? PenColor : BrushColor);
        }
}

// A span fill: each filled run remembers the run it grew from, so that going back to
// that row only the parts beyond the parent's run are looked at. The mask keeps pixels
// already of the brush colour from being refilled.
void TCanvas::FloodFill(std::int32_t x, std::int32_t y, TColor border) {
    const int w = bitmap_.Width(), h = bitmap_.Height();
    if (!bitmap_.Contains(x, y) || bitmap_.Get(x, y) == border) return;
    Changed();
    std::vector<std::uint8_t> done(static_cast<std::size_t>(w) * h, 0);
    auto open = [&](int px, int py) {
        return !done[static_cast<std::size_t>(py) * w + px] && !IsColor(bitmap_.Row(py) + 3 * px, border);
    };
    // Fills the open run through (px, py) and gives its ends.
    auto fillRun = [&](int px, int py) {
        int l = px, r = px;
        while (l > 0 && open(l - 1, py)) --l;
        while (r < w - 1 && open(r + 1, py)) ++r;
        std::uint8_t* row = bitmap_.Row(py);
        std::uint8_t* mask = &done[static_cast<std::size_t>(py) * w];
        std::memset(mask + l, 1, static_cast<std::size_t>(r - l + 1));
        for (int i = l; i <= r; ++i) PutColor(row + 3 * i, BrushColor);
        return std::pair{l, r};
    };
    struct TSpan {
        int l, r, y, dy, parentL, parentR;  // run [l, r] of row y, grown from row y - dy
    };
    std::vector<TSpan> spans;
    // Fills the runs of row py that are open within [from, to] and queues them.
    auto scan = [&](int from, int to, int py, int dy, int parentL, int parentR) {
        if (py < 0 || py >= h) return;
        for (int i = from; i <= to; ++i) {
            if (!open(i, py)) continue;
            const auto [l, r] = fillRun(i, py);
            spans.push_back({l, r, py, dy, parentL, parentR});
            i = r + 1;
        }
    };
    const auto [l0, r0] = fillRun(x, y);
    spans.push_back({l0, r0, y, 1, l0, r0});
    spans.push_back({l0, r0, y, -1, l0, r0});
    while (!spans.empty()) {
        const TSpan s = spans.back();
        spans.pop_back();
        scan(s.l, s.r, s.y + s.dy, s.dy, s.l, s.r);
        scan(s.l, s.parentL - 1, s.y - s.dy, -s.dy, s.l, s.r);
        scan(s.parentR + 1, s.r, s.y - s.dy, -s.dy, s.l, s.r);
    }
}

void TCanvas::SetPixel(std::int32_t x, std::int32_t y, TColor c) {
    if (!bitmap_.Contains(x, y)) return;
    bitmap_.Set(x, y, c);
    Changed();
}

TColor TCanvas::GetPixel(std::int32_t x, std::int32_t y) const {
    return bitmap_.Contains(x, y) ? bitmap_.Get(x, y) : Black;
}

// Text wholly outside the bitmap is left out before any offset is added, so that no
// position, however near the 32-bit limits, overflows. Glyphs may overhang their box by
// part of a glyph, hence the margin.
void TCanvas::TextOut(std::int32_t x, std::int32_t y, const std::string& text) {
    if (text.empty() || bitmap_.Width() == 0 || bitmap_.Height() == 0) return;
    TTextPainter& painter = CurrentTextPainter();
    const TTextMetrics metrics = painter.Measure(text, FontName, FontHeight);
    const std::int64_t margin = std::int64_t{metrics.MaxWidth} + metrics.Height;
    if (std::int64_t{x} + metrics.Width + margin <= 0 || std::int64_t{y} + metrics.Height + margin <= 0 ||
        x >= bitmap_.Width() + margin || y >= bitmap_.Height() + margin)
        return;
    Changed();
    painter.Draw(bitmap_, x, y, text, FontName, FontHeight, FontColor, BrushColor);
}

int TCanvas::TextWidth(const std::string& text) const {
    return CurrentTextPainter().Measure(text, FontName, FontHeight).Width;
}

}  // namespace graph2d
