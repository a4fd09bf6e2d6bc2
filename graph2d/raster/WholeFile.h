#pragma once
// A whole file written safely: beside the target first, in its place only when complete.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace graph2d {

// Writes bytes under fileName as given; a failed write leaves an existing file as it
// was and nothing beside it. Returns nothing on success, else the reason, for the user.
// A replaced file keeps its permissions; a name that is a symbolic link stays one, and
// the file it points to is replaced.
std::optional<std::string> WriteWholeFile(const std::string& fileName, std::span<const std::uint8_t> bytes);

}  // namespace graph2d
