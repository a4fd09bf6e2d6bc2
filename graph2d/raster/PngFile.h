#pragma once
// The plot as a PNG file: 8 bits per channel, red, green, blue, exactly the plot's pixels.

#include "graph2d/raster/Bitmap24.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace graph2d {

// The bitmap as the bytes of a PNG file, not interlaced, without alpha. A PNG has at
// least one pixel: a bitmap without any throws std::invalid_argument; a failure of the
// encoder throws std::runtime_error with its reason.
std::vector<std::uint8_t> EncodePng(const TBitmap24& bitmap);

// Writes the bitmap under fileName as given. The file is written beside the target and
// replaces it only when complete, so a failed save leaves an existing file as it was.
// Returns nothing on success, else the reason, for the user.
std::optional<std::string> SavePngFile(const TBitmap24& bitmap, const std::string& fileName);

}  // namespace graph2d
