#include "graph2d/Draw2D.h"

#include "graph2d/platform/Fault.h"
#include "graph2d/platform/Form.h"
#include "graph2d/platform/Platform.h"

#include <QCloseEvent>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace graph2d {
namespace {

// Rounds to the nearest integer, a half going to the even one; a value that does not
// fit a signed 32-bit integer is the platform's invalid-operation fault.
std::int32_t RoundToPixel(long double v) {
    const long double r = std::nearbyintl(v);  // the default rounding mode: ties to even
    if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
        throw InvalidOperationFault();
    return static_cast<std::int32_t>(r);
}

double StoreDouble(long double v) {
    const double d = static_cast<double>(v);
    if (!std::isfinite(d)) throw OverflowFault();
    return d;
}

}  // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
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
        const QPoint at = Image1->pos();
        Image1->resize(Panel1->width() - 2 * at.x(), Panel1->height() - 2 * at.y());
    }
}

// The plot window is the main window: closing it ends the program once idle.
void TDraw2D::closeEvent(QCloseEvent* event) {
    event->accept();
    RunHandler([] { App().Quit(); });
}

void TDraw2D::SetView(double x1, double x2, double y1, double y2) {
    const long double w = PlotWidth(), h = PlotHeight();
    const long double dx = static_cast<long double>(x2) - x1, dy = static_cast<long double>(y2) - y1;
    if (dx == 0 || dy == 0) throw ZeroDivideFault();
    ScaleX = StoreDouble(w / dx);
    ScaleY = StoreDouble(h / dy);
    OffsetX = StoreDouble(-static_cast<long double>(x1) * ScaleX);
    OffsetY = StoreDouble(static_cast<long double>(y2) * ScaleY);
}

std::int32_t TDraw2D::ScreenX(double x) const {
    return RoundToPixel(static_cast<long double>(ScaleX) * x + static_cast<long double>(OffsetX));
}

std::int32_t TDraw2D::ScreenY(double y) const {
    return RoundToPixel(static_cast<long double>(OffsetY) - static_cast<long double>(ScaleY) * y);
}

void TDraw2D::SetPlotSize(int w, int h) {
    panelFills_ = false;
    Panel1->resize(w, h);
    imageFills_ = false;
    Image1->Bitmap.SetSize(w, h);
    Image1->resize(w, h);
    show();
}

void TDraw2D::FillPlot(TColor c) {
    const int w = PlotWidth(), h = PlotHeight();
    for (int y = 0; y < h; ++y) {
        CurrentRow = Image1->Bitmap.Row(y);
        for (int i = 0; i < w; ++i) {
            CurrentRow[3 * i] = c.B;
            CurrentRow[3 * i + 1] = c.G;
            CurrentRow[3 * i + 2] = c.R;
        }
    }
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

// Written straight into the rows, both end pixels set; drawn only when both ends lie
// inside the plot. The error-term walk keeps the minor coordinate on an error of 0.
void TDraw2D::PixelLine(TPixelPoint q1, TPixelPoint q2, TColor c) {
    const int w = PlotWidth(), h = PlotHeight();
    auto inside = [&](TPixelPoint q) { return q.x >= 0 && q.x < w && q.y >= 0 && q.y < h; };
    if (!inside(q1) || !inside(q2)) return;
    if (q2.x < q1.x) std::swap(q1, q2);
    const int x1 = q1.x, y1 = q1.y, x2 = q2.x, y2 = q2.y;
    const int dx = x2 - x1, dy = y2 - y1, ady = std::abs(dy), sy = dy < 0 ? -1 : 1;

    int row = y1;
    CurrentRow = Image1->Bitmap.Row(row);
    auto set = [&](int x, int y) {
        if (y != row) {
            row = y;
            CurrentRow = Image1->Bitmap.Row(row);
        }
        CurrentRow[3 * x] = c.B;
        CurrentRow[3 * x + 1] = c.G;
        CurrentRow[3 * x + 2] = c.R;
    };

    set(x1, y1);
    if (dx == 0 && dy == 0) return;
    if (dx == 0) {
        for (int y = y1; y != y2 + sy; y += sy) set(x1, y);
    } else if (dy == 0) {
        for (int x = x1 + 1; x <= x2; ++x) set(x, y1);
    } else if (ady == dx) {
        for (int k = 1; k <= dx; ++k) set(x1 + k, y1 + sy * k);
    } else if (ady < dx) {
        int e = 2 * ady - dx, y = y1;
        for (int x = x1 + 1; x <= x2; ++x) {
            if (e > 0) { y += sy; e += 2 * (ady - dx); } else { e += 2 * ady; }
            set(x, y);
        }
    } else {
        int e = 2 * dx - ady, x = x1;
        for (int y = y1 + sy; y != y2 + sy; y += sy) {
            if (e > 0) { ++x; e += 2 * (dx - ady); } else { e += 2 * dx; }
            set(x, y);
        }
    }
}

void TDraw2D::DrawCross(const TWorldPoint& p, std::uint8_t a, TColor c) {
    const TPixelPoint m = ScreenPoint(p);
    if (!(a <= m.x && m.x < PlotWidth() - a && a <= m.y && m.y < PlotHeight() - a)) return;
    TCanvas& canvas = Canvas();
    canvas.PenColor = c;
    canvas.MoveTo(m.x - a, m.y);
    canvas.LineTo(m.x + a, m.y);
    canvas.MoveTo(m.x, m.y - a);
    canvas.LineTo(m.x, m.y + a);
}

void TDraw2D::DrawPolyline(const TPointList& points, std::uint16_t n, TColor c) {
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

void TDraw2D::RepaintImage() { App().Repaint(*Image1); }

bool ReportError(TDraw2D& draw2D) {
    if (draw2D.ErrorText.empty()) return false;
    App().ShowErrorBox(&draw2D, draw2D.ErrorText);
    return true;
}

}  // namespace graph2d
