#pragma once
// The pixels of nodrel's plot by colour, and the shapes the tests expect.
#include "nodrel/Graph2D_Inter.h"
#include "tests/support/Pixels.h"

namespace nodrel::testing {

using testing_support::TPixelSet;  // (column, row)

inline constexpr graph2d::TColor Green{0, 200, 0}, Blue{0, 0, 200}, AxisRed{200, 0, 0};

inline TPixelSet InkOf(const TDraw2D& window, graph2d::TColor c) {
    return testing_support::PixelsOf(window.Image1->Bitmap, c);
}

// A marker of half size 10: both strokes with both ends.
inline TPixelSet Cross(int x, int y) {
    TPixelSet p;
    for (int d = -10; d <= 10; ++d) {
        p.insert({x + d, y});
        p.insert({x, y + d});
    }
    return p;
}

inline TPixelSet RowRun(int y, int x1, int x2) {
    TPixelSet p;
    for (int x = x1; x <= x2; ++x) p.insert({x, y});
    return p;
}

}  // namespace nodrel::testing
