#include "graph2d/platform/Pictures.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

namespace graph2d {

// A deep copy: the plot's rows are written through a pointer that must never be shared.
void CopyImageToClipboard(const QImage& image) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setImage(image.copy());
}

QString DefaultPictureFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QDir(pictures).exists()) return pictures;
    return QDir::homePath();
}

}  // namespace graph2d
