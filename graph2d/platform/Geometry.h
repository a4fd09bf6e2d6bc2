#pragma once
// Points, sizes and rectangles of windows and controls, in whole pixels. A rectangle's
// right column is Left + Width - 1, so an empty one has Width or Height 0.

#include <algorithm>

namespace graph2d {

struct TPoint {
    int X = 0, Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
    int Width = 0, Height = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;

    int Right() const { return Left + Width - 1; }
    int Bottom() const { return Top + Height - 1; }
    TPoint TopLeft() const { return {Left, Top}; }
    TSize Size() const { return {Width, Height}; }
    bool Empty() const { return Width <= 0 || Height <= 0; }
    bool Contains(TPoint p) const { return p.X >= Left && p.X <= Right() && p.Y >= Top && p.Y <= Bottom(); }
    bool Contains(const TRect& r) const {
        return !Empty() && !r.Empty() && r.Left >= Left && r.Right() <= Right() && r.Top >= Top &&
               r.Bottom() <= Bottom();
    }
    bool Intersects(const TRect& r) const {
        return !Empty() && !r.Empty() && std::max(Left, r.Left) <= std::min(Right(), r.Right()) &&
               std::max(Top, r.Top) <= std::min(Bottom(), r.Bottom());
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace graph2d
