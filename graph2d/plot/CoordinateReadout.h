#pragma once
// The coordinate readout: a small frameless window next to a plot window that shows the
// world point under the pointer. It is a window of its own so that it covers no pixel
// of the plot and changes no caption or size of the designed windows.

#include <QLabel>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace graph2d {

class TCoordinateReadout : public QLabel {
public:
    // Belongs to plotWindow and goes with it; starts hidden.
    explicit TCoordinateReadout(QWidget& plotWindow);
    // Shows the text at a free place next to the plot window; a visible readout whose
    // size stays keeps its place.
    void Show(const QString& text);

private:
    QWidget& plotWindow_;
};

// Where a readout of the given size goes: just below the plot window's frame, else just
// above it, to its right, to its left; the first place that overlaps none of the other
// windows and lies on the screen, else the first that overlaps none, else below.
QRect ReadoutPlace(const QRect& plotFrame, QSize size, const std::vector<QRect>& others, const QRect& screen);

}  // namespace graph2d
