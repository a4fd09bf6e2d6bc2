#pragma once
// nodrel's plot window. It differs from the library's: points come from the mouse;
// the view and the mapping are values of this unit, the view and the scales held in
// Real6; world maps to pixels by truncation, and pixels map back to the world;
// markers and polylines are pixel lines written into the rows; the axes have no
// arrowheads. It has no formula engine.

#include "graph2d/Draw2D.h"
#include "graph2d/Mapping.h"
#include "graph2d/Points.h"
#include "graph2d/platform/MouseDown.h"
#include "graph2d/raster/Canvas.h"
#include "graph2d/raster/Color.h"
#include "nodrel/Lagrange.h"
#include "nodrel/Real6.h"

#include <QFrame>
#include <QWidget>
#include <cstdint>

namespace nodrel {

class TDraw2D;
extern TDraw2D* Draw2D;

// Scales rounded to Real6 when stored, offsets in double, pixels cut toward zero.
extern graph2d::TMapping Mapping;
extern Real6 ViewX1, ViewX2, ViewY1, ViewY2;
// The points entered since the last reset; the index of the next free entry of Points1.
extern std::int32_t PointCount;

class TDraw2D : public QWidget {
public:
    TDraw2D();

    QFrame* Panel1;
    graph2d::TImage* Image1;  // the cross-hair over it; a press of any button is SetPoint
    graph2d::TColor CurveColor{0, 0, 200};
    graph2d::TPointList Points1{};

    graph2d::TCanvas& Canvas() { return Image1->Canvas; }
    int PlotWidth() const { return Image1->Bitmap.Width(); }
    int PlotHeight() const { return Image1->Bitmap.Height(); }

    void SetPlotSize(int w, int h);
    void FillPlot(graph2d::TColor c);
    void SetView(double x1, double x2, double y1, double y2);
    std::int32_t ScreenX(double x) const { return Mapping.ScreenX(x); }
    std::int32_t ScreenY(double y) const { return Mapping.ScreenY(y); }
    double WorldX(std::int32_t px) const { return Mapping.WorldX(px); }
    double WorldY(std::int32_t py) const { return Mapping.WorldY(py); }

    void PixelLine(graph2d::TPixelPoint p1, graph2d::TPixelPoint p2, graph2d::TColor c);
    // Left out whole when it would touch the border band of width a; repaints always.
    void DrawCross(const graph2d::TWorldPoint& p, std::uint8_t a, graph2d::TColor c);
    // A segment with an end outside the plot is left out whole, not clipped; so is one
    // whose end lies beyond the 32-bit pixel range. Does not repaint.
    void DrawPolyline(const graph2d::TPointList& points, std::uint16_t count, graph2d::TColor c);
    void DrawSegment(const graph2d::TWorldPoint& p1, const graph2d::TWorldPoint& p2, graph2d::TColor c);
    void DrawHorizontal(double x1, double x2, double y, graph2d::TColor c);
    void DrawVertical(double y1, double y2, double x, graph2d::TColor c);
    void DrawXAxis(double x1, double x2, double y, graph2d::TColor c);
    void DrawYAxis(double y1, double y2, double x, graph2d::TColor c);

    // A press of a mouse button on the plot: the world point there joins the set and
    // is marked with a green cross. A set holds as many points as one polynomial
    // takes (MaxNodes); a press beyond that is refused with a message.
    void SetPoint(const graph2d::TMouseDown& down);

    // Shows the bitmap now; writes into the rows are not shown by themselves.
    void RepaintImage();

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace nodrel
