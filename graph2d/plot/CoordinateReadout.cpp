#include "graph2d/plot/CoordinateReadout.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <array>

namespace graph2d {
namespace {

// The windows of the program a readout must not cover: every visible one but itself,
// the plot window's own readout and passing pop-ups.
std::vector<QRect> OtherWindows(const QWidget& readout) {
    std::vector<QRect> others;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &readout || !w->isVisible()) continue;
        if (w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup) continue;
        others.push_back(w->frameGeometry());
    }
    return others;
}

bool Clear(const QRect& place, const std::vector<QRect>& others) {
    return std::none_of(others.begin(), others.end(), [&](const QRect& w) { return w.intersects(place); });
}

}  // namespace

QRect ReadoutPlace(const QRect& plotFrame, QSize size, const std::vector<QRect>& others, const QRect& screen) {
    const std::array<QRect, 4> places = {
        QRect(QPoint(plotFrame.left(), plotFrame.bottom() + 1), size),
        QRect(QPoint(plotFrame.left(), plotFrame.top() - size.height()), size),
        QRect(QPoint(plotFrame.right() + 1, plotFrame.top()), size),
        QRect(QPoint(plotFrame.left() - size.width(), plotFrame.top()), size),
    };
    for (const QRect& p : places)
        if (Clear(p, others) && screen.contains(p)) return p;
    for (const QRect& p : places)
        if (Clear(p, others)) return p;
    return places[0];
}

// A tool tip's kind of window: no frame, no focus, above the others, placed exactly.
TCoordinateReadout::TCoordinateReadout(QWidget& plotWindow)
    : QLabel(&plotWindow, Qt::ToolTip | Qt::FramelessWindowHint), plotWindow_(plotWindow) {
    setObjectName("CoordinateReadout");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(plotWindow.font());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setContentsMargins(3, 1, 3, 1);
    hide();
}

// The place does not follow the pointer: it is sought again only when the readout comes
// up or its text takes another size, not on every move.
void TCoordinateReadout::Show(const QString& text) {
    setText(text);
    const QSize size = sizeHint();
    if (isVisible() && size == this->size()) return;
    const QScreen* screen = plotWindow_.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    setGeometry(ReadoutPlace(plotWindow_.frameGeometry(), size, OtherWindows(*this), available));
    if (!isVisible()) show();
}

}  // namespace graph2d
