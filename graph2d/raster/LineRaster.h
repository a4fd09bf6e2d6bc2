#pragma once
// Pixels of a canvas line, with clipping that keeps exactly the pixels the unclipped
// line would have inside the window, and never walks pixels outside it: a line to a
// point near a pole may run two billion pixels long.

#include <cstdint>
#include <functional>

namespace graph2d {

struct TClipRect {
    std::int64_t Left, Top, Right, Bottom;  // inclusive
};

// Calls visit(x, y) for the pixels of the line from (x0, y0) towards (x1, y1), the
// start pixel included and the end pixel left out, that lie inside clip. Along the
// major axis each step moves one pixel; the minor coordinate is k * minor / major
// rounded half towards the start, the rule of the classic error-term walk whose
// zero error keeps the minor coordinate.
void ForEachLinePixel(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, const TClipRect& clip,
                      const std::function<void(int, int)>& visit);

}  // namespace graph2d
