#include "graph2d/raster/WholeFile.h"

#include <QSaveFile>

namespace graph2d {

// Written unbuffered: a buffered write that fails only when the file is closed goes
// unnoticed by QSaveFile, which would then put a truncated file in the old one's place.
std::optional<std::string> WriteWholeFile(const QString& fileName, const QByteArray& bytes) {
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
