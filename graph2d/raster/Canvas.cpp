#include "graph2d/raster/Canvas.h"

#include "graph2d/raster/FontMap.h"
#include "graph2d/raster/LineRaster.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace graph2d {
namespace {

struct TBox {
    std::int64_t x1, y1, x2, y2;  // covers [x1, x2) x [y1, y2)
};

// Corners in either order give the same box.
TBox NormalBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace

// A wide pen stamps a square of its width centred on every pixel of the thin line.
void TCanvas::Plot(int x, int y) {
    if (PenWidth <= 1) {
        if (bitmap_.Contains(x, y)) bitmap_.Set(x, y, PenColor);
        return;
    }
    const int from = -(PenWidth - 1) / 2, to = PenWidth / 2;
    for (int j = from; j <= to; ++j)
        for (int i = from; i <= to; ++i)
            if (bitmap_.Contains(x + i, y + j)) bitmap_.Set(x + i, y + j, PenColor);
}

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
    const int margin = std::max(PenWidth, 1);
    const TClipRect clip{-margin, -margin, std::int64_t{bitmap_.Width()} - 1 + margin,
                         std::int64_t{bitmap_.Height()} - 1 + margin};
    ForEachLinePixel(penX_, penY_, x, y, clip, [this](int px, int py) { Plot(px, py); });
    penX_ = x;
    penY_ = y;
}

void TCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const TBox box = NormalBox(x1, y1, x2, y2);
    const std::int64_t left = std::max<std::int64_t>(box.x1, 0), top = std::max<std::int64_t>(box.y1, 0);
    const std::int64_t right = std::min<std::int64_t>(box.x2, bitmap_.Width());
    const std::int64_t bottom = std::min<std::int64_t>(box.y2, bitmap_.Height());
    const int pen = std::max(PenWidth, 1);
    for (std::int64_t y = top; y < bottom; ++y)
        for (std::int64_t x = left; x < right; ++x) {
            const bool edge = x < box.x1 + pen || x >= box.x2 - pen || y < box.y1 + pen || y >= box.y2 - pen;
            bitmap_.Set(static_cast<int>(x), static_cast<int>(y), edge ? PenColor : BrushColor);
        }
}

void TCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const TBox box = NormalBox(x1, y1, x2, y2);
    if (box.x2 == box.x1 || box.y2 == box.y1) return;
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

void TCanvas::FloodFill(std::int32_t x, std::int32_t y, TColor border) {
    const int w = bitmap_.Width(), h = bitmap_.Height();
    if (!bitmap_.Contains(x, y) || bitmap_.Get(x, y) == border) return;
    // Scanline fill; the mask keeps pixels already of the brush colour from being refilled.
    std::vector<std::uint8_t> done(static_cast<std::size_t>(w) * h, 0);
    std::vector<std::pair<int, int>> seeds{{x, y}};
    auto open = [&](int px, int py) {
        return !done[static_cast<std::size_t>(py) * w + px] && !(bitmap_.Get(px, py) == border);
    };
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        if (!open(sx, sy)) continue;
        int l = sx, r = sx;
        while (l > 0 && open(l - 1, sy)) --l;
        while (r < w - 1 && open(r + 1, sy)) ++r;
        for (int i = l; i <= r; ++i) {
            done[static_cast<std::size_t>(sy) * w + i] = 1;
            bitmap_.Set(i, sy, BrushColor);
        }
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) continue;
            bool inRun = false;
            for (int i = l; i <= r; ++i) {
                const bool o = open(i, ny);
                if (o && !inRun) seeds.push_back({i, ny});
                inRun = o;
            }
        }
    }
}

void TCanvas::SetPixel(std::int32_t x, std::int32_t y, TColor c) {
    if (bitmap_.Contains(x, y)) bitmap_.Set(x, y, c);
}

TColor TCanvas::GetPixel(std::int32_t x, std::int32_t y) const {
    return bitmap_.Contains(x, y) ? bitmap_.Get(x, y) : Black;
}

void TCanvas::TextOut(std::int32_t x, std::int32_t y, const QString& text) {
    if (text.isEmpty() || bitmap_.Image().isNull()) return;
    const QFont font = FaceFont(FontName, FontHeight);
    const QFontMetrics metrics(font);
    QPainter painter(&bitmap_.Image());
    painter.setFont(font);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                     QColor(BrushColor.R, BrushColor.G, BrushColor.B));
    painter.setPen(QColor(FontColor.R, FontColor.G, FontColor.B));
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

int TCanvas::TextWidth(const QString& text) const {
    return QFontMetrics(FaceFont(FontName, FontHeight)).horizontalAdvance(text);
}

}  // namespace graph2d
