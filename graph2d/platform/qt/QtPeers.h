#pragma once
// The peers of each kind of widget, made by MakeQtPeer.

#include "graph2d/platform/qt/QtPeer.h"

#include <QWidget>
#include <memory>

namespace graph2d {

std::unique_ptr<TQtPeer> MakeWindowPeer(TWindow& window);
// Panels, groups, buttons, edit fields, labels, check boxes, radio buttons, combo boxes.
std::unique_ptr<TQtPeer> MakeControlPeer(TWidget& control, QWidget& parent);
// The widgets that show a bitmap: images and colour indicators.
std::unique_ptr<TQtPeer> MakePicturePeer(TWidget& widget, QWidget& parent);

}  // namespace graph2d
