// Positions are in pixels relative to a tick or to the axis's end.

#include "graph2d/plot/Axes.h"

#include "graph2d/plot/AxisScale.h"

#include <array>
#include <string>

namespace graph2d {
namespace {

constexpr TColor GridColor{200, 200, 200};

// No bitmap reaches a billion pixels in any direction (a row holds at most 10922), so
// a tick or a note anchored further out cannot show. Leaving those out keeps every
// offset below, and the canvas's text box, inside the 32-bit range.
constexpr std::int32_t FarOff = 1 << 30;

bool MayShow(TPixelPoint p) { return -FarOff < p.x && p.x < FarOff && -FarOff < p.y && p.y < FarOff; }

enum class TAxisKind { X, Y };

// One axis: where it draws, how it looks, its kind, the world line it lies on, its colour.
struct TAxis {
    const TAxisSurface& Surface;
    const TAxisLook& Look;
    TAxisKind Kind;
    double At;  // y of an x axis, x of a y axis
    TColor Color;

    TCanvas& Canvas() const { return Surface.Canvas; }
    TWorldPoint PointOf(double t) const { return Kind == TAxisKind::X ? TWorldPoint{t, At} : TWorldPoint{At, t}; }
    TPixelPoint PixelOf(double t) const { return Surface.Mapping.ScreenPoint(PointOf(t)); }
};

// Across the whole rectangle the look carries, not just the axis's range.
void DrawGridLine(const TAxis& axis, double t) {
    const TWorldRect& r = *axis.Look.Grid;
    if (axis.Kind == TAxisKind::X)
        axis.Surface.DrawSegment({t, r.Y1}, {t, r.Y2}, GridColor);
    else
        axis.Surface.DrawSegment({r.X1, t}, {r.X2, t}, GridColor);
    axis.Canvas().PenColor = axis.Color;
}

void DrawTick(const TAxis& axis, std::int32_t k, double u) {
    const double t = TickValue(k, u);
    if (axis.Look.Grid) DrawGridLine(axis, t);
    const TPixelPoint p = axis.PixelOf(t);
    if (!MayShow(p)) return;
    TCanvas& canvas = axis.Canvas();
    const std::string label = std::to_string(k);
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
    TCanvas& canvas = axis.Canvas();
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
    TCanvas& canvas = axis.Canvas();
    const std::string e = std::to_string(exponent);
    if (axis.Kind == TAxisKind::X) {
        if (axis.Look.XNoteOnWhite) canvas.BrushColor = White;
        if (!MayShow(tip)) return;
        canvas.TextOut(tip.x - axis.Look.XNoteLeft, tip.y + 5, "*10");
        canvas.TextOut(tip.x - axis.Look.XNoteLeft + 20, tip.y + 1, e);
    } else {
        if (!MayShow(tip)) return;
        // Four blanks first: a patch of the brush under the note.
        canvas.TextOut(tip.x + 5, tip.y + 10, "    ");
        canvas.TextOut(tip.x + 5, tip.y + 10, "*10");
        canvas.TextOut(tip.x + 25, tip.y + 3, e);
    }
}

// Two barbs from the tip, as strokes relative to it; the line leaves out each end.
struct TStroke {
    int X1, Y1, X2, Y2;
};
using TBarbs = std::array<TStroke, 2>;
constexpr TBarbs XBarbs{{{0, 0, -15, -3}, {-15, 3, 0, 0}}};
constexpr TBarbs YBarbs{{{0, 5, -3, 20}, {3, 20, 0, 5}}};

void DrawArrowhead(const TAxis& axis, TPixelPoint tip) {
    TCanvas& canvas = axis.Canvas();
    canvas.PenWidth = 3;
    if (MayShow(tip))
        for (const TStroke& s : axis.Kind == TAxisKind::X ? XBarbs : YBarbs) {
            canvas.MoveTo(tip.x + s.X1, tip.y + s.Y1);
            canvas.LineTo(tip.x + s.X2, tip.y + s.Y2);
        }
    canvas.PenWidth = 1;
}

// The axis line, then its ticks, labels, grid, note and arrowhead.
void DrawAxis(const TAxis& axis, double lower, double upper) {
    axis.Surface.DrawSegment(axis.PointOf(lower), axis.PointOf(upper), axis.Color);
    const int exponent = DrawTicks(axis, lower, upper);
    const TPixelPoint tip = axis.PixelOf(upper);
    DrawNote(axis, tip, exponent);
    if (axis.Look.Arrowheads) DrawArrowhead(axis, tip);
}

}  // namespace

void DrawXAxis(const TAxisSurface& surface, const TAxisLook& look, double x1, double x2, double y, TColor c) {
    DrawAxis({surface, look, TAxisKind::X, y, c}, x1, x2);
}

void DrawYAxis(const TAxisSurface& surface, const TAxisLook& look, double y1, double y2, double x, TColor c) {
    DrawAxis({surface, look, TAxisKind::Y, x, c}, y1, y2);
}

}  // namespace graph2d
