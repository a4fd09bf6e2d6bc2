#pragma once
// The pixel of a widget under the mouse, exact under a projector zoom too.

#include "graph2d/platform/Geometry.h"
#include "graph2d/platform/Widgets.h"

#include <QMouseEvent>

namespace graph2d {

// A press or a move on any device pixel of an N × N block is that block's pixel.
TPoint PixelUnderMouse(const QMouseEvent& mouse);

// The button and the shift state of a press, at the pixel under it.
TMouseDown MouseDownOf(const QMouseEvent& mouse);

}  // namespace graph2d
