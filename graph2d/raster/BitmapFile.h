#pragma once
// The plot as a Windows bitmap file: 24 bits per pixel, rows bottom-up, each padded to
// four bytes, pixels blue, green, red.

#include "graph2d/raster/Bitmap24.h"

#include <optional>
#include <string>

namespace graph2d {

// Writes the bitmap under fileName exactly as given (no extension is added). The file is
// written beside the target and replaces it only when complete, so a failed save leaves
// an existing file as it was. Returns nothing on success, else the reason, for the user.
// A bitmap of no pixels is written as headers alone.
std::optional<std::string> SaveBitmapFile(const TBitmap24& bitmap, const std::string& fileName);

}  // namespace graph2d
