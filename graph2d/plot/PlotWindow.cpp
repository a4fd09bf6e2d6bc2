/*
 * Builds the plot window and joins what its drawing shares: the mapping, the image's bitmap and
 * the canvas. World coordinates become pixels through the mapping, then go either to the canvas,
 * whose changes schedule a paint, or straight into the bitmap, where a repaint must be asked for.
 * Mouse moves over the image run the other way, from pixel to world point to readout. SetPlotSize
 * belongs before SetView, which computes the mapping from the plot's size at that moment.
 */
#include "graph2d/plot/PlotWindow.h"

#include "graph2d/platform/Form.h"
#include "graph2d/platform/Platform.h"
#include "graph2d/platform/Zoom.h"
#include "graph2d/plot/CoordinateReadout.h"
#include "graph2d/plot/CoordinateText.h"
#include "graph2d/plot/PixelLine.h"
#include "graph2d/plot/PlotPictures.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace graph2d {

// What the canvas draws reaches the screen when messages are next processed.
TImage::TImage(QWidget* parent) : QWidget(parent) {
    // Qt then skips erasing the background before each paint, which could flicker while a drawing
    // grows.
    setAttribute(Qt::WA_OpaquePaintEvent);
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

TPlotWindow::TPlotWindow(const TPlotForm& form, const TMapping& mapping, TSegmentForm segment, TPanelSizing panelSizing)
    : Mapping(mapping),
      segment_(segment),
      panelSizing_(panelSizing),
      panelFills_(form.PanelFills),
      imageFills_(form.ImageFills) {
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
    // Placed only once both children exist: a resize event leads to FollowParents, which
    // dereferences them.
    PlaceForm(*this, form.Left, form.Top, form.Width, form.Height);
    // Moves without a button pressed reach the image for the coordinate readout.
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);
    BindPictureKeys(*this);
}

void TPlotWindow::resizeEvent(QResizeEvent*) { FollowParents(); }

// The panel goes first because the image is measured from it: in a panel 700 wide, an image at
// column 1 becomes 700 - 2 * 1 = 698 wide. Only the widgets change here, not the bitmap.
void TPlotWindow::FollowParents() {
    if (panelFills_) Panel1->resize(size());
    if (imageFills_) {
        const QPoint at = Image1->pos();
        Image1->resize(Panel1->width() - 2 * at.x(), Panel1->height() - 2 * at.y());
    }
}

// The plot window is the main window.
void TPlotWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    MainWindowClosed();
}

// The readout is a window of its own and would not vanish with this one as a plain child does.
void TPlotWindow::hideEvent(QHideEvent*) { HidePointer(); }

bool TPlotWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1) {
        if (event->type() == QEvent::MouseMove)
            ShowPointer(PixelUnderMouse(*static_cast<QMouseEvent*>(event)));
        else if (event->type() == QEvent::Leave)
            HidePointer();
    }
    // The filter only watches: the image still receives the events.
    return QWidget::eventFilter(watched, event);
}

TWorldPoint TPlotWindow::PixelWorld(std::int32_t column, std::int32_t row) const {
    return {WorldX(column), WorldY(row)};
}

// Off the bitmap, or before a view makes the mapping usable (a fault), there is nothing
// to show; a move is no handler, so nothing it throws may reach Qt's event dispatch.
void TPlotWindow::ShowPointer(QPoint pixel) {
    if (!Image1->Bitmap.Contains(pixel.x(), pixel.y())) return HidePointer();
    std::string text;
    try {
        text = CoordinateText(PixelWorld(pixel.x(), pixel.y()), Mapping.ScaleX, Mapping.ScaleY);
    } catch (...) {
        return HidePointer();
    }
    // Created at the first point shown and from then on only hidden, so it is built once per
    // window.
    if (!readout_) readout_ = new TCoordinateReadout(*this);
    readout_->Show(QString::fromStdString(text));
}

void TPlotWindow::HidePointer() {
    if (readout_) readout_->hide();
}

void TPlotWindow::SetView(double x1, double x2, double y1, double y2) {
    Mapping.SetView(x1, x2, y1, y2, PlotWidth(), PlotHeight());
}

void TPlotWindow::SetPlotSize(int w, int h) {
    // Both fill flags are down before show(), whose resize event would otherwise stretch the panel
    // and image back over the new size.
    panelFills_ = false;
    if (panelSizing_ == TPanelSizing::TakesPlotSize) Panel1->resize(w, h);
    imageFills_ = false;
    Image1->Bitmap.SetSize(w, h);
    Image1->resize(w, h);
    show();
}

void TPlotWindow::FillPlot(TColor c) {
    Image1->Bitmap.Fill(c);
    RepaintImage();
}

void TPlotWindow::RepaintImage() { App().Repaint(*Image1); }

// The qualifier is needed: inside the class the bare name finds this member, not the free
// function. The caller repaints.
void TPlotWindow::PixelLine(TPixelPoint q1, TPixelPoint q2, TColor c) { graph2d::PixelLine(Image1->Bitmap, q1, q2, c); }

void TPlotWindow::DrawSegment(const TWorldPoint& p1, const TWorldPoint& p2, TColor c) {
    // In this form a segment with one end off the bitmap is dropped whole, and the canvas pen
    // keeps its colour.
    if (segment_ == TSegmentForm::Pixel) {
        PixelLine(ScreenPoint(p1), ScreenPoint(p2), c);
        return;
    }
    TCanvas& canvas = Canvas();
    canvas.PenColor = c;
    canvas.MoveTo(ScreenX(p1.x), ScreenY(p1.y));
    canvas.LineTo(ScreenX(p2.x), ScreenY(p2.y));
}

void TPlotWindow::DrawHorizontal(double x1, double x2, double y, TColor c) { DrawSegment({x1, y}, {x2, y}, c); }

void TPlotWindow::DrawVertical(double y1, double y2, double x, TColor c) { DrawSegment({x, y1}, {x, y2}, c); }

// The surface refers to this window's mapping and canvas and captures this, so it must not outlive
// the window. Its segments take the form chosen at construction.
TAxisSurface TPlotWindow::AxisSurface() {
    return {Mapping, Canvas(),
            [this](const TWorldPoint& p1, const TWorldPoint& p2, TColor c) { DrawSegment(p1, p2, c); }};
}

void TPlotWindow::DrawXAxis(double x1, double x2, double y, TColor c) {
    // AxisLook is virtual and asked at every call, so a derived window can change the look between
    // two axes.
    graph2d::DrawXAxis(AxisSurface(), AxisLook(), x1, x2, y, c);
}

void TPlotWindow::DrawYAxis(double y1, double y2, double x, TColor c) {
    graph2d::DrawYAxis(AxisSurface(), AxisLook(), y1, y2, x, c);
}

}  // namespace graph2d
