#include "nodrel/Graph2D_Inter.h"

#include "graph2d/Axes.h"
#include "graph2d/PixelLine.h"
#include "graph2d/PlotForms.h"
#include "graph2d/engine/Fault.h"
#include "graph2d/platform/Form.h"
#include "graph2d/platform/Platform.h"

#include <QCloseEvent>
#include <QPalette>
#include <optional>

namespace nodrel {

using graph2d::TColor;
using graph2d::TPixelPoint;
using graph2d::TWorldPoint;

namespace {

double AsReal6(long double v) { return Real6(v).Double(); }

constexpr TColor CrossColor{0, 200, 0};
constexpr std::uint8_t CrossHalfSize = 10;

static_assert(MaxNodes == 21, "the message names the limit");
constexpr const char* TooManyPointsText = "No more than 21 points in one set: press Draw or Clear.";

}  // namespace

TDraw2D* Draw2D = nullptr;
graph2d::TMapping Mapping{.Rounding = graph2d::TPixelRounding::TowardZero, .StoreScale = AsReal6};
Real6 ViewX1, ViewX2, ViewY1, ViewY2;
std::int32_t PointCount = 0;

TDraw2D::TDraw2D() {
    const graph2d::TPlotForm& form = graph2d::forms::Nodrel;
    setWindowTitle(form.Caption);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    graph2d::SetFormFont(*this, "MS Sans Serif", 10);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(form.Panel);
    Image1 = new graph2d::TImage(Panel1);
    Image1->setObjectName("Image1");
    Image1->setGeometry(form.Image);
    graph2d::BindMouseDown(*Image1, [this](const graph2d::TMouseDown& down) { SetPoint(down); });
    graph2d::PlaceForm(*this, form.Left, form.Top, form.Width, form.Height);
}

// The plot window is the main window.
void TDraw2D::closeEvent(QCloseEvent* event) {
    event->accept();
    graph2d::MainWindowClosed();
}

// The panel keeps its size; only the image and its bitmap take the new one.
void TDraw2D::SetPlotSize(int w, int h) {
    Image1->Bitmap.SetSize(w, h);
    Image1->resize(w, h);
    show();
}

void TDraw2D::FillPlot(TColor c) {
    Image1->Bitmap.Fill(c);
    RepaintImage();
}

void TDraw2D::SetView(double x1, double x2, double y1, double y2) {
    Mapping.SetView(x1, x2, y1, y2, PlotWidth(), PlotHeight());
}

void TDraw2D::PixelLine(TPixelPoint p1, TPixelPoint p2, TColor c) { graph2d::PixelLine(Image1->Bitmap, p1, p2, c); }

void TDraw2D::DrawCross(const TWorldPoint& p, std::uint8_t a, TColor c) {
    const TPixelPoint m = Mapping.ScreenPoint(p);
    if (a <= m.x && m.x < PlotWidth() - a && a <= m.y && m.y < PlotHeight() - a) {
        PixelLine({m.x - a, m.y}, {m.x + a, m.y}, c);
        PixelLine({m.x, m.y - a}, {m.x, m.y + a}, c);
    }
    RepaintImage();
}

namespace {

// A pixel beyond the 32-bit range lies far outside any plot.
std::optional<TPixelPoint> PixelIfRepresentable(const TWorldPoint& p) {
    try {
        return Mapping.ScreenPoint(p);
    } catch (const graph2d::InvalidOperationFault&) {
        return std::nullopt;
    }
}

}  // namespace

void TDraw2D::DrawPolyline(const graph2d::TPointList& points, std::uint16_t count, TColor c) {
    if (count == 0 || count > points.size()) return;
    std::optional<TPixelPoint> prev = PixelIfRepresentable(points[0]);
    for (std::uint16_t k = 1; k < count; ++k) {
        const std::optional<TPixelPoint> cur = PixelIfRepresentable(points[k]);
        if (prev && cur) PixelLine(*prev, *cur, c);  // drawn only when both ends lie inside
        prev = cur;
    }
}

void TDraw2D::DrawSegment(const TWorldPoint& p1, const TWorldPoint& p2, TColor c) {
    graph2d::TCanvas& canvas = Canvas();
    canvas.PenColor = c;
    canvas.MoveTo(ScreenX(p1.x), ScreenY(p1.y));
    canvas.LineTo(ScreenX(p2.x), ScreenY(p2.y));
}

void TDraw2D::DrawHorizontal(double x1, double x2, double y, TColor c) { DrawSegment({x1, y}, {x2, y}, c); }

void TDraw2D::DrawVertical(double y1, double y2, double x, TColor c) { DrawSegment({x, y1}, {x, y2}, c); }

namespace {

graph2d::TAxisSurface AxisSurface(TDraw2D& window) {
    return {Mapping, window.Canvas(),
            [&window](const TWorldPoint& p1, const TWorldPoint& p2, TColor c) { window.DrawSegment(p1, p2, c); }};
}

}  // namespace

void TDraw2D::DrawXAxis(double x1, double x2, double y, TColor c) {
    graph2d::DrawXAxis(AxisSurface(*this), graph2d::NodrelAxisLook, x1, x2, y, c);
}

void TDraw2D::DrawYAxis(double y1, double y2, double x, TColor c) {
    graph2d::DrawYAxis(AxisSurface(*this), graph2d::NodrelAxisLook, y1, y2, x, c);
}

void TDraw2D::SetPoint(const graph2d::TMouseDown& down) {
    if (PointCount >= MaxNodes) {
        graph2d::App().ShowErrorBox(this, TooManyPointsText);
        return;
    }
    const TWorldPoint p{WorldX(down.X), WorldY(down.Y)};
    DrawCross(p, CrossHalfSize, CrossColor);
    RepaintImage();
    Points1[PointCount] = p;
    ++PointCount;
}

void TDraw2D::RepaintImage() { graph2d::App().Repaint(*Image1); }

}  // namespace nodrel
