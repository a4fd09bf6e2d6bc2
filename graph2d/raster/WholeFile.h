#pragma once
// A whole file written safely: beside the target first, in its place only when complete.

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

namespace graph2d {

// Writes bytes under fileName as given; a failed write leaves an existing file as it
// was. Returns nothing on success, else the reason, for the user.
std::optional<std::string> WriteWholeFile(const QString& fileName, const QByteArray& bytes);

}  // namespace graph2d
