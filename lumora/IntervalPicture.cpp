/*
 * Paints the fixed text around a pair of edit fields, leaving room where the fields stand.
 * AddIntervalPicture turns the fields' places from the parent's coordinates into the picture's
 * own, and each paint derives its three text boxes from those stored offsets and the current
 * height.
 */
#include "lumora/IntervalPicture.h"

#include <QPainter>

namespace lumora {

TIntervalPicture::TIntervalPicture(QWidget* parent, const QString& variable, int firstLeft, int secondLeft,
                                   int fieldWidth)
    : QWidget(parent), variable_(variable), firstLeft_(firstLeft), secondLeft_(secondLeft), fieldWidth_(fieldWidth) {}

void TIntervalPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const int gap = 3;
    const QRect opening(0, 0, firstLeft_ - gap, height());
    const QRect between(firstLeft_ + fieldWidth_, 0, secondLeft_ - firstLeft_ - fieldWidth_, height());
    // As wide as the whole picture, so it runs past the right edge; left alignment keeps the sign
    // beside the second field.
    const QRect closing(secondLeft_ + fieldWidth_ + gap, 0, width(), height());
    painter.drawText(opening, Qt::AlignRight | Qt::AlignVCenter, variable_ + QString::fromUtf8(" ∈ ⟨"));
    painter.drawText(between, Qt::AlignCenter, ";");
    painter.drawText(closing, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("⟩"));
}

TIntervalPicture* AddIntervalPicture(QWidget& parent, const char* name, const QString& variable, graph2d::TPlace place,
                                     int firstFieldLeft, int secondFieldLeft, int fieldWidth) {
    // A picture at 10 with a field at 60 in the parent stores 50.
    auto* picture =
        new TIntervalPicture(&parent, variable, firstFieldLeft - place.Left, secondFieldLeft - place.Left, fieldWidth);
    picture->setObjectName(name);
    picture->setGeometry(place.Left, place.Top, place.Width, place.Height);
    return picture;
}

}  // namespace lumora
