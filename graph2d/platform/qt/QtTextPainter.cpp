/*
 * Measures text and draws it into a bitmap with Qt; both methods get their font from FaceFont by
 * face and pixel height, so the background Draw fills is as wide and high as Measure reports.
 */
#include "graph2d/platform/qt/QtTextPainter.h"

#include "graph2d/platform/qt/FontMap.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace graph2d {
namespace {

QColor ToQColor(TColor c) { return QColor(c.R, c.G, c.B); }

}  // namespace

TTextMetrics TQtTextPainter::Measure(const std::string& text, const std::string& face, int pixelHeight) {
    const QFontMetrics metrics(FaceFont(QString::fromStdString(face), pixelHeight));
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height(), metrics.ascent(),
            metrics.maxWidth()};
}

// The painter works on the bitmap's own bytes: the image wraps them without a copy.
void TQtTextPainter::Draw(TBitmap24& bitmap, int x, int y, const std::string& text, const std::string& face,
                          int pixelHeight, TColor ink, TColor back) {
    if (bitmap.Width() == 0 || bitmap.Height() == 0) return;
    // The stride is passed because QImage would otherwise take rows to be padded to 32 bits;
    // BGR888 reads a pixel's bytes as blue, green, red.
    QImage image(bitmap.Data(), bitmap.Width(), bitmap.Height(), static_cast<qsizetype>(bitmap.Stride()),
                 QImage::Format_BGR888);
    const QFont font = FaceFont(QString::fromStdString(face), pixelHeight);
    const QFontMetrics metrics(font);
    const QString string = QString::fromStdString(text);
    QPainter painter(&image);
    painter.setFont(font);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(string), metrics.height()), ToQColor(back));
    painter.setPen(ToQColor(ink));
    // drawText takes the baseline, while y is the top of the text: with y 10 and an ascent of 12
    // the baseline lies at 22.
    painter.drawText(QPoint(x, y + metrics.ascent()), string);
}

std::unique_ptr<TTextPainter> MakeQtTextPainter() { return std::make_unique<TQtTextPainter>(); }

}  // namespace graph2d
