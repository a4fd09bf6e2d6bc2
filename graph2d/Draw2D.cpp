/*
 * Implements the plot window: world coordinates pass through Mapping to pixels and end up in the
 * bitmap owned by Image1. Canvas drawing asks for a paint by itself through OnChange, while direct
 * bitmap writes need RepaintImage before they are seen. SetView takes its scale from the bitmap's
 * present size, so the size has to be set first and the view after it. Formula fields share one
 * ErrorText, which ReadField fills and ReportError shows.
 */
#include "graph2d/Draw2D.h"

#include "graph2d/PixelLine.h"
#include "graph2d/engine/Evaluator.h"
#include "graph2d/platform/Form.h"
#include "graph2d/platform/Platform.h"

#include <QCloseEvent>
#include <QPainter>
#include <cstdlib>
#include <utility>

namespace graph2d {

// What the canvas draws reaches the screen when messages are next processed.
TImage::TImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Several changes before the next paint event are merged by update() into one. The lambda may
    // hold this because Canvas is a member and dies with the image.
    Canvas.OnChange = [this] { update(); };
}

void TImage::paintEvent(QPaintEvent*) {
    Canvas.Shown();
    QPainter painter(this);
    // Under a projector zoom each pixel becomes a block of whole device pixels, never
    // a blend of its neighbours.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!Bitmap.Image().isNull()) painter.drawImage(0, 0, Bitmap.Image());
}

TDraw2D::TDraw2D(const TPlotForm& form, const TPlotSettings& settings)
    : settings_(settings), panelFills_(form.PanelFills), imageFills_(form.ImageFills) {
    setWindowTitle(form.Caption);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    SetFormFont(*this, "MS Sans Serif", 10);

    // Qt's parent links own both children, so there is no delete. They must exist before a resize
    // event arrives, since FollowParents dereferences both.
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(form.Panel);
    Image1 = new TImage(Panel1);
    Image1->setObjectName("Image1");
    Image1->setGeometry(form.Image);
    PlaceForm(*this, form.Left, form.Top, form.Width, form.Height);
}

void TDraw2D::resizeEvent(QResizeEvent*) { FollowParents(); }

void TDraw2D::FollowParents() {
    if (panelFills_) Panel1->resize(size());
    if (imageFills_) {
        // The panel is resized first because the image is measured from it. The image's left and
        // top offsets are repeated at the right and bottom: at (8, 8) in a 400 by 300 panel it
        // becomes 384 by 284.
        const QPoint at = Image1->pos();
        Image1->resize(Panel1->width() - 2 * at.x(), Panel1->height() - 2 * at.y());
    }
}

// The plot window is the main window.
void TDraw2D::closeEvent(QCloseEvent* event) {
    event->accept();
    MainWindowClosed();
}

// ViewX1 ... ViewY2 are not written here, though AxisLook reads the grid's extent from them. After
// SetPlotSize the mapping keeps its old scale until this is called again.
void TDraw2D::SetView(double x1, double x2, double y1, double y2) {
    Mapping.SetView(x1, x2, y1, y2, PlotWidth(), PlotHeight());
}

void TDraw2D::SetPlotSize(int w, int h) {
    // Both flags go down before show(), which can deliver a resize event; FollowParents would
    // otherwise pull the panel and image away from the size set here.
    panelFills_ = false;
    Panel1->resize(w, h);
    imageFills_ = false;
    Image1->Bitmap.SetSize(w, h);
    Image1->resize(w, h);
    show();
}

void TDraw2D::FillPlot(TColor c) {
    Image1->Bitmap.Fill(c);
    RepaintImage();
}

void TDraw2D::ClearPlot(TColor c) {
    TCanvas& canvas = Canvas();
    const int w = PlotWidth(), h = PlotHeight();
    if (settings_.Clear == TClearForm::Framed) {
        canvas.PenColor = DialogColor;
        canvas.BrushColor = c;
        canvas.Rectangle(0, 0, w - 1, h - 1);
    } else {
        canvas.PenColor = c;
        canvas.BrushColor = c;
        canvas.Rectangle(0, 0, w, h);
    }
}

void TDraw2D::PutPixel(std::int32_t column, std::int32_t row, TColor c) { Canvas().SetPixel(column, row, c); }

void TDraw2D::PutPixel(const TWorldPoint& p, TColor c) { Canvas().SetPixel(ScreenX(p.x), ScreenY(p.y), c); }

TColor TDraw2D::ReadPixel(std::int32_t column, std::int32_t row) const {
    return Image1->Canvas.GetPixel(column, row);
}

void TDraw2D::DrawSegment(const TWorldPoint& p1, const TWorldPoint& p2, TColor c) {
    if (settings_.Segment == TSegmentForm::Pixel) {
        PixelLine(ScreenPoint(p1), ScreenPoint(p2), c);
        return;
    }
    TCanvas& canvas = Canvas();
    canvas.PenColor = c;
    canvas.MoveTo(ScreenX(p1.x), ScreenY(p1.y));
    canvas.LineTo(ScreenX(p2.x), ScreenY(p2.y));
}

void TDraw2D::DrawHorizontal(double x1, double x2, double y, TColor c) { DrawSegment({x1, y}, {x2, y}, c); }

void TDraw2D::DrawVertical(double y1, double y2, double x, TColor c) { DrawSegment({x, y1}, {x, y2}, c); }

void TDraw2D::PixelLine(TPixelPoint q1, TPixelPoint q2, TColor c) { graph2d::PixelLine(Image1->Bitmap, q1, q2, c); }

void TDraw2D::DrawCross(const TWorldPoint& p, std::uint8_t a, TColor c) {
    const TPixelPoint m = ScreenPoint(p);
    // A cross whose arms would leave the bitmap is dropped whole, not clipped. With a = 3 and a
    // width of 100 the centre may lie in columns 3 to 96, so the arms span 0 to 99.
    if (!(a <= m.x && m.x < PlotWidth() - a && a <= m.y && m.y < PlotHeight() - a)) return;
    TCanvas& canvas = Canvas();
    canvas.PenColor = c;
    canvas.MoveTo(m.x - a, m.y);
    canvas.LineTo(m.x + a, m.y);
    canvas.MoveTo(m.x, m.y - a);
    canvas.LineTo(m.x, m.y + a);
}

void TDraw2D::DrawPolyline(const TPointList& points, std::uint16_t n, TColor c) {
    // A count beyond the list draws nothing rather than a shortened curve; n = 1 only moves the
    // pen.
    if (n == 0 || n > points.size()) return;
    TCanvas& canvas = Canvas();
    canvas.PenColor = c;
    const TPixelPoint first = ScreenPoint(points[0]);
    canvas.MoveTo(first.x, first.y);
    for (std::uint16_t i = 1; i < n; ++i) {
        const TPixelPoint q = ScreenPoint(points[i]);
        canvas.LineTo(q.x, q.y);
    }
}

TAxisSurface TDraw2D::AxisSurface() {
    return {Mapping, Canvas(), [this](const TWorldPoint& p1, const TWorldPoint& p2, TColor c) { DrawSegment(p1, p2, c); }};
}

TAxisLook TDraw2D::AxisLook() const {
    TAxisLook look;
    if (settings_.AxisGrid) look.Grid = TWorldRect{ViewX1, ViewX2, ViewY1, ViewY2};
    return look;
}

void TDraw2D::DrawXAxis(double x1, double x2, double y, TColor c) {
    graph2d::DrawXAxis(AxisSurface(), AxisLook(), x1, x2, y, c);
}

void TDraw2D::DrawYAxis(double y1, double y2, double x, TColor c) {
    graph2d::DrawYAxis(AxisSurface(), AxisLook(), y1, y2, x, c);
}

bool TDraw2D::ReadField(const TEdit& field, double& value) {
    // A failed evaluation answers 0, which is also a valid value, so the message alone decides.
    // That is why value is assigned only after the test.
    const double result = EvaluateExpression(*this, field.Text(), ErrorText);
    if (ReportError(*this)) return false;
    value = result;
    return true;
}

void TDraw2D::RepaintImage() { App().Repaint(*Image1); }

bool ReportError(TDraw2D& draw2D) {
    if (draw2D.ErrorText.empty()) return false;
    App().ShowErrorBox(&draw2D, draw2D.ErrorText);
    return true;
}

}  // namespace graph2d
