#pragma once
// The axes of a plot window: an axis line, ticks at the multiples of a power of ten
// with integer labels, the power written once near the end as "*10" and its exponent,
// and in most windows an arrowhead. They draw through a narrow surface and in a look
// passed in, so that a plot window of any class can have them.

#include "graph2d/plot/Mapping.h"
#include "graph2d/plot/Points.h"
#include "graph2d/raster/Canvas.h"
#include "graph2d/raster/Color.h"

#include <functional>
#include <optional>

namespace graph2d {

struct TWorldRect {
    double X1, X2, Y1, Y2;  // left, right, bottom, top
};

struct TAxisLook {
    bool Arrowheads = true;
    bool XNoteOnWhite = true;        // the brush is set to white before the x axis's note
    int XNoteLeft = 45;              // "*10" this many pixels left of the x axis's end, the exponent 20 further right
    std::optional<TWorldRect> Grid;  // grey lines at the ticks across this rectangle
};

// What the axes draw on: the window's mapping, its own segment between two world
// points (the axis line and the grid), and its canvas for ticks, texts and arrowheads.
struct TAxisSurface {
    const TMapping& Mapping;
    TCanvas& Canvas;
    std::function<void(const TWorldPoint&, const TWorldPoint&, TColor)> DrawSegment;
};

// An x axis from x1 to x2 along the world line y, and a y axis from y1 to y2 along
// the world line x, in the colour c. The bounds must increase; they do not repaint.
// Left behind: pen and font in c, pen width 1; the brush white after an x axis whose
// look says so.
void DrawXAxis(const TAxisSurface& surface, const TAxisLook& look, double x1, double x2, double y, TColor c);
void DrawYAxis(const TAxisSurface& surface, const TAxisLook& look, double y1, double y2, double x, TColor c);

}  // namespace graph2d
