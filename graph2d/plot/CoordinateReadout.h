#pragma once
// The coordinate readout: a small frameless window next to a plot window that shows the
// world point under the pointer. It is a window of its own so that it covers no pixel
// of the plot and changes no caption or size of the designed windows.

#include "graph2d/platform/Geometry.h"
#include "graph2d/platform/Widgets.h"

#include <string>
#include <vector>

namespace graph2d {

class TCoordinateReadout : public TWindow {
public:
    // Belongs to plotWindow and goes with it; starts hidden.
    explicit TCoordinateReadout(TWindow& plotWindow);
    // Shows the text at a free place next to the plot window; a visible readout whose
    // size stays keeps its place.
    void Show(const std::string& text);
    const std::string& Text() const { return Caption(); }

private:
    TWindow& plotWindow_;
};

// Where a readout of the given size goes: just below the plot window's frame, else just
// above it, to its right, to its left; the first place that overlaps none of the other
// windows and lies on the screen, else the first that overlaps none, else below.
TRect ReadoutPlace(const TRect& plotFrame, TSize size, const std::vector<TRect>& others, const TRect& screen);

}  // namespace graph2d
