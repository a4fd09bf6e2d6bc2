/*
 * Turns mouse presses into interpolation nodes and writes crosses and polylines into the plot as
 * pixel lines. A press passes through SetPoint, which converts the pixel to a world point, marks
 * it and appends it to Points1; PointCount is both the fill level and the next index. DrawPolyline
 * is independent of that set and takes samples computed elsewhere.
 */
#include "nodrel/Graph2D_Inter.h"

#include "nodrel/PlotForm.h"

#include "graph2d/engine/Fault.h"
#include "graph2d/platform/Platform.h"
#include "graph2d/plot/Mapping.h"

#include <optional>

namespace nodrel {

using graph2d::TColor;
using graph2d::TPixelPoint;
using graph2d::TWorldPoint;

namespace {

double AsReal6(graph2d::Extended v) { return Real6(v).Double(); }

// Scales rounded to Real6 when stored, offsets in double, pixels cut toward zero.
constexpr graph2d::TMapping TruncatingMapping{.Rounding = graph2d::TPixelRounding::TowardZero, .StoreScale = AsReal6};

constexpr TColor CrossColor{0, 200, 0};
constexpr std::uint8_t CrossHalfSize = 10;

// Changing MaxNodes stops the build here until the number in the text is changed too.
static_assert(MaxNodes == 21, "the message names the limit");
constexpr const char* TooManyPointsText = "No more than 21 points in one set: press Draw or Clear.";

}  // namespace

TDraw2D* Draw2D = nullptr;

TDraw2D::TDraw2D()
    : TPlotWindow(PlotForm, TruncatingMapping, graph2d::TSegmentForm::Canvas, graph2d::TPanelSizing::KeepsOwn) {
    graph2d::BindMouseDown(*Image1, [this](const graph2d::TMouseDown& down) { SetPoint(down); });
}

void TDraw2D::DrawCross(const TWorldPoint& p, std::uint8_t a, TColor c) {
    const TPixelPoint m = ScreenPoint(p);
    // With a width of 500 and a = 10, m.x may run from 10 to 489, so the arms span at most pixels
    // 0 to 499.
    if (a <= m.x && m.x < PlotWidth() - a && a <= m.y && m.y < PlotHeight() - a) {
        PixelLine({m.x - a, m.y}, {m.x + a, m.y}, c);
        PixelLine({m.x, m.y - a}, {m.x, m.y + a}, c);
    }
    RepaintImage();
}

namespace {

// A pixel beyond the 32-bit range lies far outside any plot.
std::optional<TPixelPoint> PixelIfRepresentable(const graph2d::TMapping& mapping, const TWorldPoint& p) {
    try {
        return mapping.ScreenPoint(p);
    } catch (const graph2d::InvalidOperationFault&) {
        return std::nullopt;
    }
}

}  // namespace

void TDraw2D::DrawPolyline(const graph2d::TPointList& points, std::uint16_t count, TColor c) {
    // A count of 0 must leave here, since points[0] is read before the loop.
    if (count == 0 || count > points.size()) return;
    std::optional<TPixelPoint> prev = PixelIfRepresentable(Mapping, points[0]);
    for (std::uint16_t k = 1; k < count; ++k) {
        const std::optional<TPixelPoint> cur = PixelIfRepresentable(Mapping, points[k]);
        if (prev && cur) PixelLine(*prev, *cur, c);  // drawn only when both ends lie inside
        // An unrepresentable sample empties prev, so both segments meeting at it are dropped and
        // the line resumes with the next representable pair.
        prev = cur;
    }
}

void TDraw2D::SetPoint(const graph2d::TMouseDown& down) {
    if (PointCount >= MaxNodes) {
        graph2d::App().ShowErrorBox(this, TooManyPointsText);
        return;
    }
    const TWorldPoint p = PixelWorld(down.X, down.Y);
    DrawCross(p, CrossHalfSize, CrossColor);
    RepaintImage();
    // A press too near the border for a cross still becomes a node.
    Points1[PointCount] = p;
    ++PointCount;
}

}  // namespace nodrel
