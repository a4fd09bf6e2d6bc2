/*
 * Turns the plot into PNG bytes and goes on to the file only after encoding succeeds, so an
 * encoder error leaves the target alone.
 */
#include "graph2d/raster/PngFile.h"

#include "graph2d/raster/WholeFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

namespace graph2d {

// The picture is encoded in memory and written whole.
std::optional<std::string> SavePngFile(const TBitmap24& bitmap, const QString& fileName) {
    // PNG does not allow a zero width or height, whereas SaveBitmapFile writes such a bitmap as
    // headers.
    if (bitmap.Width() == 0 || bitmap.Height() == 0) return "The picture has no pixels.";
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(bitmap.Image())) return writer.errorString().toStdString();
    return WriteWholeFile(fileName, bytes);
}

}  // namespace graph2d
