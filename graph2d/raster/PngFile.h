#pragma once
// The plot as a PNG file: 8 bits per channel, exactly the plot's pixels.

#include "graph2d/raster/Bitmap24.h"

#include <QString>
#include <optional>
#include <string>

namespace graph2d {

// Writes the bitmap under fileName as given. The file is written beside the target and
// replaces it only when complete, so a failed save leaves an existing file as it was.
// Returns nothing on success, else the reason, for the user.
std::optional<std::string> SavePngFile(const TBitmap24& bitmap, const QString& fileName);

}  // namespace graph2d
