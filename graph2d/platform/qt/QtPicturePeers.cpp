// The widgets that show a bitmap of the model as it is: the image, which takes the
// mouse, and the colour indicator, which takes a click.
#include "graph2d/platform/qt/QtMouse.h"
#include "graph2d/platform/qt/QtPeers.h"

#include <QMouseEvent>
#include <QPainter>

namespace graph2d {
namespace {

class TImageView : public QWidget {
public:
    TImageView(TImage& model, QWidget& parent) : QWidget(&parent), model_(model) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);  // moves without a button pressed reach the coordinate readout
    }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TImage& model_;
    bool pressed_ = false;  // a press came and no release yet
};

// Under a projector zoom each pixel becomes a block of whole device pixels, never a
// blend of its neighbours.
void TImageView::paintEvent(QPaintEvent*) {
    model_.Painted();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QImage image = WrapBitmap(model_.Bitmap);
    if (!image.isNull()) painter.drawImage(0, 0, image);
}

// Every press is the model's, where it takes presses; the second press of a double
// click too, so a quick user loses no click.
void TImageView::mousePressEvent(QMouseEvent* event) {
    if (!model_.OnMouseDown) return QWidget::mousePressEvent(event);
    pressed_ = true;
    model_.MousePressed(MouseDownOf(*event));
}

// Some platforms send it in place of the second press, others after it.
void TImageView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!model_.OnMouseDown) return QWidget::mouseDoubleClickEvent(event);
    const bool instead = !pressed_;
    pressed_ = false;
    if (instead) model_.MousePressed(MouseDownOf(*event));
}

void TImageView::mouseReleaseEvent(QMouseEvent* event) {
    pressed_ = false;
    QWidget::mouseReleaseEvent(event);
}

void TImageView::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    model_.MouseMoved(PixelUnderMouse(*event));
}

void TImageView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    model_.MouseLeft();
}

class TIndicatorView : public QWidget {
public:
    TIndicatorView(TColorIndicator& model, QWidget& parent) : QWidget(&parent), model_(model) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    // Until a colour is filled the indicator shows its window's colour.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        const QImage image = model_.Filled() ? WrapBitmap(model_.Bitmap()) : QImage();
        if (!image.isNull()) painter.drawImage(0, 0, image);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) model_.Click();
    }

private:
    TColorIndicator& model_;
};

// Shows new pixels when messages are next processed, or at once when asked.
class TPicturePeer : public TQtPeer {
public:
    TPicturePeer(TWidget& model, QWidget* view) : TQtPeer(model) { Own(view); }

protected:
    void Apply(TAspect aspect) override {
        if (aspect == TAspect::Picture) return Widget()->update();
        if (aspect == TAspect::RepaintNow) return Widget()->repaint();
        if (aspect == TAspect::Cursor && Model().Kind() == TWidgetKind::Image) return ApplyCursor();
        TQtPeer::Apply(aspect);
    }

private:
    void ApplyCursor() {
        if (static_cast<TImage&>(Model()).Cursor() == TCursor::Cross)
            Widget()->setCursor(Qt::CrossCursor);
        else
            Widget()->unsetCursor();
    }
};

}  // namespace

std::unique_ptr<TQtPeer> MakePicturePeer(TWidget& widget, QWidget& parent) {
    if (widget.Kind() == TWidgetKind::Image)
        return std::make_unique<TPicturePeer>(widget, new TImageView(static_cast<TImage&>(widget), parent));
    return std::make_unique<TPicturePeer>(widget, new TIndicatorView(static_cast<TColorIndicator&>(widget), parent));
}

}  // namespace graph2d
