#include "graph2d/raster/PngFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <QSaveFile>

namespace graph2d {

// The picture is encoded in memory and written unbuffered: a buffered write that fails
// only when the file is closed goes unnoticed by QSaveFile, which would then put a
// truncated file in the old one's place.
std::optional<std::string> SavePngFile(const TBitmap24& bitmap, const QString& fileName) {
    if (bitmap.Width() == 0 || bitmap.Height() == 0) return "The picture has no pixels.";
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(bitmap.Image())) return writer.errorString().toStdString();

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString().toStdString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();  // cancelling puts its own in its place
        file.cancelWriting();
        return reason.toStdString();
    }
    if (!file.commit()) return file.errorString().toStdString();
    return std::nullopt;
}

}  // namespace graph2d
