#include "graph2d/platform/qt/FontMap.h"

#include <algorithm>

namespace graph2d {

QFont FaceFont(const QString& face, int pixelHeight) {
    QString family = "Liberation Sans";
    int minimum = 1;
    if (face == "MS Sans Serif") {
        minimum = 11;  // the bitmap face has no smaller size: smaller requests got this one
    } else if (face == "Times New Roman" || face == "MS Serif") {
        family = "Liberation Serif";
    } else if (face == "Courier New" || face == "Courier") {
        family = "Liberation Mono";
    }
    QFont font(family);
    font.setPixelSize(std::max(pixelHeight, minimum));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace graph2d
