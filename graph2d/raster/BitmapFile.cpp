#include "graph2d/raster/BitmapFile.h"

#include "graph2d/raster/WholeFile.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace graph2d {
namespace {

using TBytes = std::vector<std::uint8_t>;

constexpr std::uint32_t FileHeaderSize = 14, InfoHeaderSize = 40;
// 72 pixels per inch: a screen picture's customary resolution; viewers show pixels anyway.
constexpr std::uint32_t PixelsPerMetre = 2835;

void PutU16(TBytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(TBytes& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
}

// BITMAPFILEHEADER and BITMAPINFOHEADER, little-endian; a positive height means bottom-up.
void PutHeaders(TBytes& out, std::uint32_t width, std::uint32_t height, std::uint32_t imageBytes) {
    out.push_back('B');
    out.push_back('M');
    PutU32(out, FileHeaderSize + InfoHeaderSize + imageBytes);
    PutU16(out, 0);
    PutU16(out, 0);
    PutU32(out, FileHeaderSize + InfoHeaderSize);  // where the pixels start
    PutU32(out, InfoHeaderSize);
    PutU32(out, width);
    PutU32(out, height);
    PutU16(out, 1);   // planes
    PutU16(out, 24);  // bits per pixel
    PutU32(out, 0);   // no compression
    PutU32(out, imageBytes);
    PutU32(out, PixelsPerMetre);
    PutU32(out, PixelsPerMetre);
    PutU32(out, 0);  // colours used: none, there is no palette
    PutU32(out, 0);  // all colours important
}

}  // namespace

std::optional<std::string> SaveBitmapFile(const TBitmap24& bitmap, const std::string& fileName) {
    const std::uint32_t width = static_cast<std::uint32_t>(bitmap.Width());
    const std::uint32_t height = static_cast<std::uint32_t>(bitmap.Height());
    const std::size_t rowBytes = (std::size_t{width} * 3 + 3) / 4 * 4;
    const std::uint64_t imageBytes = std::uint64_t{rowBytes} * height;
    if (imageBytes > UINT32_MAX - FileHeaderSize - InfoHeaderSize) return "The picture is too large for a bitmap file.";

    TBytes bytes;
    bytes.reserve(FileHeaderSize + InfoHeaderSize + imageBytes);
    PutHeaders(bytes, width, height, static_cast<std::uint32_t>(imageBytes));
    const std::size_t start = bytes.size();
    bytes.resize(start + imageBytes);  // the padding stays zero
    for (int y = bitmap.Height() - 1, i = 0; y >= 0; --y, ++i)
        std::memcpy(bytes.data() + start + i * rowBytes, bitmap.Row(y), std::size_t{width} * 3);
    return WriteWholeFile(fileName, bytes);
}

}  // namespace graph2d
