#pragma once
// The static label of an interval field pair: "x ∈ ⟨", the two edit fields of the pair
// laid over it, a separator between them and "⟩" after the second.

#include "graph2d/kit/Controls.h"

#include <QString>
#include <QWidget>

namespace lumora {

class TIntervalPicture : public QWidget {
public:
    // firstLeft and secondLeft: where the two fields of width fieldWidth stand in the
    // picture's own coordinates.
    TIntervalPicture(QWidget* parent, const QString& variable, int firstLeft, int secondLeft, int fieldWidth);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString variable_;
    int firstLeft_, secondLeft_, fieldWidth_;
};

// Places a picture in parent (before its fields, so they lie on top of it); the fields'
// places are given in the parent's coordinates, as the form lists them.
TIntervalPicture* AddIntervalPicture(QWidget& parent, const char* name, const QString& variable, graph2d::TPlace place,
                                     int firstFieldLeft, int secondFieldLeft, int fieldWidth);

}  // namespace lumora
