#include "graph2d/platform/qt/QtMouse.h"

#include <cmath>

namespace graph2d {
namespace {

TMouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return TMouseButton::Left;
        case Qt::RightButton:
            return TMouseButton::Right;
        case Qt::MiddleButton:
            return TMouseButton::Middle;
        default:
            return TMouseButton::Other;
    }
}

}  // namespace

// Qt gives a widget its position rounded to whole logical pixels. Under a projector
// zoom a device pixel lies a fraction between them, and rounding would hand the right
// and lower half of every magnified pixel to its neighbour. The position in the window
// keeps the fraction: put back what was rounded away, then round down.
TPoint PixelUnderMouse(const QMouseEvent& mouse) {
    const QPointF scene = mouse.scenePosition();
    const QPointF exact = mouse.position() + (scene - QPointF(scene.toPoint()));
    return {static_cast<int>(std::floor(exact.x())), static_cast<int>(std::floor(exact.y()))};
}

TMouseDown MouseDownOf(const QMouseEvent& mouse) {
    const Qt::KeyboardModifiers keys = mouse.modifiers();
    const TPoint at = PixelUnderMouse(mouse);
    return {ButtonOf(mouse.button()),
            {keys.testFlag(Qt::ShiftModifier), keys.testFlag(Qt::ControlModifier), keys.testFlag(Qt::AltModifier)},
            at.X,
            at.Y};
}

}  // namespace graph2d
