#include "graph2d/kit/MouseDown.h"

#include "graph2d/platform/Platform.h"
#include "graph2d/platform/Zoom.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <cmath>
#include <utility>

namespace graph2d {
namespace {

// Lives as a child of the widget it watches, and goes with it.
class TMouseDownFilter : public QObject {
public:
    TMouseDownFilter(QWidget& widget, TMouseDownHandler handler) : QObject(&widget), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                pressed_ = true;
                Run(static_cast<QMouseEvent*>(event));
                return true;
            case QEvent::MouseButtonDblClick:
                // Some platforms send it in place of the second press, others after it.
                if (!pressed_) Run(static_cast<QMouseEvent*>(event));
                pressed_ = false;
                return true;
            case QEvent::MouseButtonRelease:
                pressed_ = false;
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Run(const QMouseEvent* mouse) {
        const QPoint at = PixelUnderMouse(*mouse);
        const TMouseDown down{mouse->button(), mouse->modifiers(), at.x(), at.y()};
        RunHandler([this, down] { handler_(down); });
    }
    TMouseDownHandler handler_;
    bool pressed_ = false;  // a press came and no release yet
};

}  // namespace

void BindMouseDown(QWidget& widget, TMouseDownHandler handler, Qt::CursorShape cursor) {
    widget.installEventFilter(new TMouseDownFilter(widget, std::move(handler)));
    widget.setCursor(cursor);
}

}  // namespace graph2d
