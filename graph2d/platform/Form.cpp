/*
 * Applies a designed form's outer geometry and font to a widget.
 */
#include "graph2d/platform/Form.h"

#include "graph2d/raster/FontMap.h"

namespace graph2d {

void PlaceForm(QWidget& form, int left, int top, int outerWidth, int outerHeight) {
    const bool frameless = form.windowFlags().testFlag(Qt::FramelessWindowHint);
    form.move(left, top);
    // A frameless window has no border to subtract; otherwise an outer 308 × 227 leaves a client
    // area of 300 × 200.
    form.resize(frameless ? outerWidth : outerWidth - FrameWidth, frameless ? outerHeight : outerHeight - FrameHeight);
}

void SetFormFont(QWidget& form, const QString& face, int pixelHeight) {
    QFont font = FaceFont(face, pixelHeight);
    font.setStyleStrategy(QFont::PreferDefault);  // controls may be smooth; only the plot is exact
    form.setFont(font);
}

}  // namespace graph2d
