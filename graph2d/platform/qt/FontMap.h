#pragma once
#include <QFont>
#include <QString>

namespace graph2d {

// The one place where the face names the forms use become fonts of this machine.
// Text is drawn without antialiasing so that it has the crisp pixels of a bitmap face.
QFont FaceFont(const QString& face, int pixelHeight);

}  // namespace graph2d
