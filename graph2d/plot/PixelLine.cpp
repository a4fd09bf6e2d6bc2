/*
 * Plots a straight line by integer steps alone. The ends are ordered left to right, the first
 * pixel is set, and one of five walks adds the rest: vertical, horizontal, exact diagonal, shallow
 * or steep.
 */
#include "graph2d/plot/PixelLine.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace graph2d {

void PixelLine(TBitmap24& bitmap, TPixelPoint q1, TPixelPoint q2, TColor c) {
    // With both ends inside, every pixel between them is too, so set needs no check of its own.
    if (!bitmap.Contains(q1.x, q1.y) || !bitmap.Contains(q2.x, q2.y)) return;
    if (q2.x < q1.x) std::swap(q1, q2);
    const int x1 = q1.x, y1 = q1.y, x2 = q2.x, y2 = q2.y;
    const int dx = x2 - x1, dy = y2 - y1, ady = std::abs(dy), sy = dy < 0 ? -1 : 1;

    int row = y1;
    std::uint8_t* currentRow = bitmap.Row(row);
    auto set = [&](int x, int y) {
        if (y != row) {
            row = y;
            currentRow = bitmap.Row(row);
        }
        currentRow[3 * x] = c.B;
        currentRow[3 * x + 1] = c.G;
        currentRow[3 * x + 2] = c.R;
    };

    set(x1, y1);
    if (dx == 0 && dy == 0) return;
    if (dx == 0) {
        for (int y = y1; y != y2 + sy; y += sy) set(x1, y);
    } else if (dy == 0) {
        for (int x = x1 + 1; x <= x2; ++x) set(x, y1);
    } else if (ady == dx) {
        for (int k = 1; k <= dx; ++k) set(x1 + k, y1 + sy * k);
    } else if (ady < dx) {
        // For dx = 5 and ady = 2, e runs -1, 3, -3, 1, -5 and the rows after the first are 0, 1,
        // 1, 2, 2 steps away from y1.
        int e = 2 * ady - dx, y = y1;
        for (int x = x1 + 1; x <= x2; ++x) {
            if (e > 0) {
                y += sy;
                e += 2 * (ady - dx);
            } else {
                e += 2 * ady;
            }
            set(x, y);
        }
    } else {
        int e = 2 * dx - ady, x = x1;
        for (int y = y1 + sy; y != y2 + sy; y += sy) {
            if (e > 0) {
                ++x;
                e += 2 * (dx - ady);
            } else {
                e += 2 * dx;
            }
            set(x, y);
        }
    }
}

}  // namespace graph2d
