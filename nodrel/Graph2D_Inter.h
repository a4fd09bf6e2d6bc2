#pragma once
// nodrel's plot window, on the library's plot-window shell. What differs: points come
// from the mouse; the view and the scales are held in Real6, world maps to pixels by
// truncation; markers and polylines are pixel lines written into the rows; the axes
// have no arrowheads; Panel1 keeps its size. It has no formula engine.

#include "graph2d/kit/Controls.h"
#include "graph2d/plot/Axes.h"
#include "graph2d/plot/PlotWindow.h"
#include "graph2d/plot/Points.h"
#include "graph2d/raster/Color.h"
#include "nodrel/Lagrange.h"
#include "nodrel/Real6.h"

#include <cstdint>

namespace nodrel {

class TDraw2D;
extern TDraw2D* Draw2D;

class TDraw2D : public graph2d::TPlotWindow {
public:
    TDraw2D();

    graph2d::TColor CurveColor{0, 0, 200};
    graph2d::TPointList Points1{};
    Real6 ViewX1, ViewX2, ViewY1, ViewY2;
    // The points entered since the last reset; the index of the next free entry of Points1.
    std::int32_t PointCount = 0;

    // Left out whole when it would touch the border band of width a; repaints always.
    void DrawCross(const graph2d::TWorldPoint& p, std::uint8_t a, graph2d::TColor c);
    // A segment with an end outside the plot is left out whole, not clipped; so is one
    // whose end lies beyond the 32-bit pixel range. Does not repaint.
    void DrawPolyline(const graph2d::TPointList& points, std::uint16_t count, graph2d::TColor c);

    // A press of a mouse button on the plot (Image1, under the cross-hair): the world
    // point there joins the set and is marked with a green cross. A set holds as many
    // points as one polynomial takes (MaxNodes); a press beyond that is refused with a
    // message.
    // The point set is the window's PixelWorld, the same the coordinate readout shows.
    void SetPoint(const graph2d::TMouseDown& down);

protected:
    // No arrowheads, the x axis's note 40 pixels left of its end and on the brush the
    // caller left.
    graph2d::TAxisLook AxisLook() const override {
        return {.Arrowheads = false, .XNoteOnWhite = false, .XNoteLeft = 40, .Grid = {}};
    }
};

}  // namespace nodrel
