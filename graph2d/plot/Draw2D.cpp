/*
 * Draws pixels, crosses and polylines straight onto the plot's canvas and turns formula text into
 * numbers. World points pass through the window's mapping first, so a point whose pixel does not
 * fit 32 bits faults before its own drawing. Formula errors travel through ErrorText, which the
 * evaluator receives and ReportError tests.
 */
#include "graph2d/plot/Draw2D.h"

#include "graph2d/engine/Evaluator.h"
#include "graph2d/platform/Platform.h"

namespace graph2d {

TDraw2D::TDraw2D(const TPlotForm& form, const TPlotSettings& settings)
    : TPlotWindow(form, TMapping{}, settings.Segment), clear_(settings.Clear), axisGrid_(settings.AxisGrid) {}

void TDraw2D::ClearPlot(TColor c) {
    TCanvas& canvas = Canvas();
    const int w = PlotWidth(), h = PlotHeight();
    if (clear_ == TClearForm::Framed) {
        canvas.PenColor = FramePen();
        canvas.BrushColor = c;
        canvas.Rectangle(0, 0, w - 1, h - 1);
    } else {
        // Pen and brush share the colour, so the outline does not stand out from the fill.
        canvas.PenColor = c;
        canvas.BrushColor = c;
        canvas.Rectangle(0, 0, w, h);
    }
}

void TDraw2D::PutPixel(std::int32_t column, std::int32_t row, TColor c) { Canvas().SetPixel(column, row, c); }

void TDraw2D::PutPixel(const TWorldPoint& p, TColor c) { Canvas().SetPixel(ScreenX(p.x), ScreenY(p.y), c); }

TColor TDraw2D::ReadPixel(std::int32_t column, std::int32_t row) const { return Image1->Canvas.GetPixel(column, row); }

void TDraw2D::DrawCross(const TWorldPoint& p, std::uint8_t a, TColor c) {
    const TPixelPoint m = ScreenPoint(p);
    // A cross too near an edge is dropped whole, not clipped: with a = 3 and width 100, the centre
    // column must be 3 ... 96.
    if (!(a <= m.x && m.x < PlotWidth() - a && a <= m.y && m.y < PlotHeight() - a)) return;
    TCanvas& canvas = Canvas();
    canvas.PenColor = c;
    canvas.MoveTo(m.x - a, m.y);
    canvas.LineTo(m.x + a, m.y);
    canvas.MoveTo(m.x, m.y - a);
    canvas.LineTo(m.x, m.y + a);
}

void TDraw2D::DrawPolyline(const TPointList& points, std::uint16_t n, TColor c) {
    // Guards points[0] and every later index; a count beyond the list draws nothing, not a
    // shortened line.
    if (n == 0 || n > points.size()) return;
    TCanvas& canvas = Canvas();
    canvas.PenColor = c;
    const TPixelPoint first = ScreenPoint(points[0]);
    canvas.MoveTo(first.x, first.y);
    for (std::uint16_t i = 1; i < n; ++i) {
        // A fault here leaves the earlier segments drawn.
        const TPixelPoint q = ScreenPoint(points[i]);
        canvas.LineTo(q.x, q.y);
    }
}

TAxisLook TDraw2D::AxisLook() const {
    TAxisLook look;
    if (axisGrid_) look.Grid = TWorldRect{ViewX1, ViewX2, ViewY1, ViewY2};
    return look;
}

bool TDraw2D::ReadFormula(const std::string& formula, double& value) {
    const double result = EvaluateExpression(*this, formula, ErrorText);
    // Checked before the assignment, so a failed formula cannot overwrite value.
    if (ReportError(*this)) return false;
    value = result;
    return true;
}

bool ReportError(TDraw2D& draw2D) {
    if (draw2D.ErrorText.empty()) return false;
    App().ShowErrorBox(&draw2D, draw2D.ErrorText);
    return true;
}

}  // namespace graph2d
