#pragma once
// What the backend's tests share: the Qt widget of a model widget, a window shown and
// ready for input, and the pixels a widget paints.

#include "graph2d/platform/Widgets.h"
#include "graph2d/platform/qt/QtPeer.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTest>
#include <QWidget>

namespace qt_support {

template <class TView = QWidget>
TView* ViewOf(const graph2d::TWidget& widget) {
    return qobject_cast<TView*>(graph2d::QtWidget(widget));
}

// Shown, exposed and active, so that keys, focus and shortcuts reach it.
inline void ShowActive(graph2d::TWindow& window) {
    window.Show();
    QWidget* view = graph2d::QtWidget(window);
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
}

// What the widget paints, at the device's pixels.
inline QImage Painted(QWidget& view) { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }

inline QColor Rgb(graph2d::TColor c) { return QColor(c.R, c.G, c.B); }

}  // namespace qt_support
