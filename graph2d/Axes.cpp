// DrawXAxis and DrawYAxis: an axis line, ticks at the multiples of a power of ten with
// integer labels, the power written once near the end as "*10" and its exponent, and
// an arrowhead. Positions are in pixels relative to a tick or to the axis's end.

#include "graph2d/AxisScale.h"
#include "graph2d/Draw2D.h"

#include <QString>

namespace graph2d {
namespace {

constexpr TColor GridColor{200, 200, 200};

enum class TAxisKind { X, Y };

// What differs between the plot windows' axes. Every window of this library draws
// arrowheads and puts the x axis's note on white; the grid is a program's setting.
struct TAxisLook {
    bool Grid;
    bool Arrowheads;
    bool XNoteOnWhite;  // the brush is set to white before the x axis's note
    int XNoteLeft;      // "*10" this many pixels left of the x axis's end, the exponent 20 further right
};

TAxisLook LookOf(const TPlotSettings& settings) {
    return {.Grid = settings.AxisGrid, .Arrowheads = true, .XNoteOnWhite = true, .XNoteLeft = 45};
}

// One axis: its kind, the world line it lies on, its colour and its look.
struct TAxis {
    TDraw2D& Draw;
    TAxisKind Kind;
    double At;  // y of an x axis, x of a y axis
    TColor Color;
    TAxisLook Look;

    TPixelPoint PixelOf(double t) const {
        return Kind == TAxisKind::X ? TPixelPoint{Draw.ScreenX(t), Draw.ScreenY(At)}
                                    : TPixelPoint{Draw.ScreenX(At), Draw.ScreenY(t)};
    }
};

// Across the whole view rectangle the program stored, not just the axis's range.
void DrawGridLine(const TAxis& axis, double t) {
    TDraw2D& d = axis.Draw;
    if (axis.Kind == TAxisKind::X)
        d.DrawVertical(d.ViewY1, d.ViewY2, t, GridColor);
    else
        d.DrawHorizontal(d.ViewX1, d.ViewX2, t, GridColor);
    d.Canvas().PenColor = axis.Color;
}

void DrawTick(const TAxis& axis, std::int32_t k, double u) {
    const double t = TickValue(k, u);
    if (axis.Look.Grid) DrawGridLine(axis, t);
    const TPixelPoint p = axis.PixelOf(t);
    TCanvas& canvas = axis.Draw.Canvas();
    const QString label = QString::number(k);
    if (axis.Kind == TAxisKind::X) {
        canvas.MoveTo(p.x, p.y - 3);
        canvas.LineTo(p.x, p.y + 3);
        canvas.TextOut(p.x + 3, p.y + 5, label);
    } else {
        canvas.MoveTo(p.x - 3, p.y);
        canvas.LineTo(p.x + 3, p.y);
        canvas.TextOut(p.x - 25, p.y - 15, label);
    }
}

// Ticks from the first multiple of the unit at the lower end up to, but not including,
// the multiple nearest below the upper end: that place is left to the note. Gives the
// unit's exponent.
int DrawTicks(const TAxis& axis, double lower, double upper) {
    TCanvas& canvas = axis.Draw.Canvas();
    canvas.FontColor = axis.Color;
    canvas.PenColor = axis.Color;
    const TAxisUnit unit = FindAxisUnit(lower, upper);
    const std::int32_t first = FirstTickIndex(lower, unit.U);
    const std::int32_t end = EndTickIndex(first, upper, unit.U);
    for (std::int32_t k = first; k < end; ++k) DrawTick(axis, k, unit.U);
    if (axis.Look.Grid) DrawGridLine(axis, TickValue(end, unit.U));
    return unit.E;
}

// "*10" and the exponent, near the axis's end.
void DrawNote(const TAxis& axis, TPixelPoint tip, int exponent) {
    TCanvas& canvas = axis.Draw.Canvas();
    const QString e = QString::number(exponent);
    if (axis.Kind == TAxisKind::X) {
        if (axis.Look.XNoteOnWhite) canvas.BrushColor = White;
        canvas.TextOut(tip.x - axis.Look.XNoteLeft, tip.y + 5, "*10");
        canvas.TextOut(tip.x - axis.Look.XNoteLeft + 20, tip.y + 1, e);
    } else {
        // Four blanks first: a patch of the brush under the note.
        canvas.TextOut(tip.x + 5, tip.y + 10, "    ");
        canvas.TextOut(tip.x + 5, tip.y + 10, "*10");
        canvas.TextOut(tip.x + 25, tip.y + 3, e);
    }
}

void DrawArrowhead(const TAxis& axis, TPixelPoint tip) {
    if (!axis.Look.Arrowheads) return;
    TCanvas& canvas = axis.Draw.Canvas();
    canvas.PenWidth = 3;
    if (axis.Kind == TAxisKind::X) {
        canvas.MoveTo(tip.x, tip.y);
        canvas.LineTo(tip.x - 15, tip.y - 3);
        canvas.MoveTo(tip.x - 15, tip.y + 3);
        canvas.LineTo(tip.x, tip.y);
    } else {
        canvas.MoveTo(tip.x, tip.y + 5);
        canvas.LineTo(tip.x - 3, tip.y + 20);
        canvas.MoveTo(tip.x + 3, tip.y + 20);
        canvas.LineTo(tip.x, tip.y + 5);
    }
    canvas.PenWidth = 1;
}

// Everything after the axis line: ticks, labels, grid, note and arrowhead.
void DrawScale(TDraw2D& draw, TAxisKind kind, double lower, double upper, double at, TColor c) {
    const TAxis axis{draw, kind, at, c, LookOf(draw.Settings())};
    const int exponent = DrawTicks(axis, lower, upper);
    const TPixelPoint tip = axis.PixelOf(upper);
    DrawNote(axis, tip, exponent);
    DrawArrowhead(axis, tip);
}

}  // namespace

void TDraw2D::DrawXAxis(double x1, double x2, double y, TColor c) {
    DrawHorizontal(x1, x2, y, c);
    DrawScale(*this, TAxisKind::X, x1, x2, y, c);
}

void TDraw2D::DrawYAxis(double y1, double y2, double x, TColor c) {
    DrawVertical(y1, y2, x, c);
    DrawScale(*this, TAxisKind::Y, y1, y2, x, c);
}

}  // namespace graph2d
