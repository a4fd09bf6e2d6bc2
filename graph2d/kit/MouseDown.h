#pragma once
// A press of a mouse button on a widget as a handler of the program: any button, any
// shift state, at the widget's pixel, behind the handler boundary. The second press of
// a double click is a press too, so a quick user loses no click.

#include <QWidget>
#include <Qt>
#include <functional>

namespace graph2d {

struct TMouseDown {
    Qt::MouseButton Button;
    Qt::KeyboardModifiers Shift;
    int X, Y;  // column and row of the widget's client area, also under a projector zoom
};

using TMouseDownHandler = std::function<void(const TMouseDown&)>;

// Binds handler to every mouse press on widget and shows cursor over it.
void BindMouseDown(QWidget& widget, TMouseDownHandler handler, Qt::CursorShape cursor = Qt::CrossCursor);

}  // namespace graph2d
