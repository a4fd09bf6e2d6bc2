/*
 * Holds the one platform pointer that App hands out, and the defaults a backend inherits: no peer,
 * PNG files through SavePngFile, the designed frame.
 */
#include "graph2d/platform/Platform.h"

#include "graph2d/platform/Widgets.h"
#include "graph2d/raster/PngFile.h"

#include <cstdio>
#include <cstdlib>

namespace graph2d {
namespace {
Platform* current = nullptr;
}  // namespace

Platform& App() {
    if (!current) {
        std::fputs("no platform installed\n", stderr);
        std::abort();
    }
    return *current;
}

// The pointer is borrowed: the caller keeps the platform alive and passes null before destroying
// it.
void SetPlatform(Platform* platform) { current = platform; }
bool HasPlatform() { return current != nullptr; }

std::unique_ptr<TPeer> Platform::Attach(TWidget&) { return nullptr; }

std::optional<std::string> Platform::SavePng(const TBitmap24& bitmap, const std::string& fileName) {
    return SavePngFile(bitmap, fileName);
}

TRect Platform::FrameRect(const TWindow& window) { return window.DesignedOuterRect(); }

}  // namespace graph2d
