#include "graph2d/raster/LineRaster.h"

#include <algorithm>
#include <cstdlib>

namespace graph2d {
namespace {

using Wide = __int128;

// Minor offset after k major steps: floor((2k*minor + major - 1) / (2*major)).
std::int64_t MinorOffset(std::int64_t k, std::int64_t minor, std::int64_t major) {
    return static_cast<std::int64_t>((Wide{2} * k * minor + major - 1) / (Wide{2} * major));
}

// The k range [lo, hi] in which start + dir * k lies within [low, high]; empty if lo > hi.
void RangeOnAxis(std::int64_t start, int dir, std::int64_t low, std::int64_t high, std::int64_t& lo, std::int64_t& hi) {
    if (dir > 0) {
        lo = std::max(lo, low - start);
        hi = std::min(hi, high - start);
    } else {
        lo = std::max(lo, start - high);
        hi = std::min(hi, start - low);
    }
}

// First k in [lo, hi + 1) with MinorOffset(k) >= target (MinorOffset is nondecreasing).
std::int64_t FirstReaching(std::int64_t target, std::int64_t lo, std::int64_t hi, std::int64_t minor,
                           std::int64_t major) {
    std::int64_t a = lo, b = hi + 1;
    while (a < b) {
        std::int64_t mid = a + (b - a) / 2;
        if (MinorOffset(mid, minor, major) >= target)
            b = mid;
        else
            a = mid + 1;
    }
    return a;
}

}  // namespace

void ForEachLinePixel(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, const TClipRect& clip,
                      const std::function<void(int, int)>& visit) {
    const std::int64_t dx = std::int64_t{x1} - x0, dy = std::int64_t{y1} - y0;
    const std::int64_t adx = std::llabs(dx), ady = std::llabs(dy);
    const std::int64_t major = std::max(adx, ady), minor = std::min(adx, ady);
    if (major == 0) return;
    const bool xMajor = adx >= ady;
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;

    const std::int64_t majorStart = xMajor ? x0 : y0, minorStart = xMajor ? y0 : x0;
    const int majorDir = xMajor ? sx : sy, minorDir = xMajor ? sy : sx;
    const std::int64_t majorLow = xMajor ? clip.Left : clip.Top, majorHigh = xMajor ? clip.Right : clip.Bottom;
    const std::int64_t minorLow = xMajor ? clip.Top : clip.Left, minorHigh = xMajor ? clip.Bottom : clip.Right;

    std::int64_t lo = 0, hi = major - 1;  // the end pixel is left out
    RangeOnAxis(majorStart, majorDir, majorLow, majorHigh, lo, hi);
    if (lo > hi) return;

    // Offsets of the minor coordinate that stay inside the clip, then the k that give them.
    std::int64_t offLow, offHigh;
    if (minorDir > 0) {
        offLow = minorLow - minorStart;
        offHigh = minorHigh - minorStart;
    } else {
        offLow = minorStart - minorHigh;
        offHigh = minorStart - minorLow;
    }
    if (offHigh < 0) return;
    lo = std::max(lo, FirstReaching(offLow, lo, hi, minor, major));
    hi = std::min(hi, FirstReaching(offHigh + 1, lo, hi, minor, major) - 1);

    for (std::int64_t k = lo; k <= hi; ++k) {
        const std::int64_t a = majorStart + majorDir * k;
        const std::int64_t b = minorStart + minorDir * MinorOffset(k, minor, major);
        if (xMajor)
            visit(static_cast<int>(a), static_cast<int>(b));
        else
            visit(static_cast<int>(b), static_cast<int>(a));
    }
}

}  // namespace graph2d
