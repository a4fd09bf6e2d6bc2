#pragma once
// The file tests' folder, files read and written whole, and Pillow, a reader of
// pictures unrelated to ours.

#include "tests/support/Pixels.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

// The file tests' folder is the one every test uses.
using TTempFolder = TScratchFolder;

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    const std::string bytes = ReadWholeText(path);
    return {bytes.begin(), bytes.end()};
}

// A bitmap painted in the Pattern colours and a folder to save it in.
class TPictureFileTest : public ::testing::Test {
protected:
    void Paint(int w, int h) {
        bitmap.SetSize(w, h);
        PaintPattern(bitmap);
    }
    TTempFolder folder;
    graph2d::TBitmap24 bitmap;
};

// Pillow's view of a picture file: "FORMAT MODE WIDTH HEIGHT" and a line of "r,g,b"
// pixels row by row; nothing when Debian's Python has no Pillow (the set-up script
// installs it). The folder's paths need no quoting.
inline std::optional<std::string> PillowReading(const std::string& picture, const std::string& scriptPath) {
    const std::string python = "/usr/bin/python3";
    if (std::system((python + " -c 'import PIL' 2>/dev/null").c_str()) != 0) return std::nullopt;
    WriteWholeText(scriptPath,
                   "import sys\n"
                   "from PIL import Image\n"
                   "im = Image.open(sys.argv[1])\n"
                   "print(im.format, im.mode, *im.size)\n"
                   "print(' '.join('%d,%d,%d' % p for p in im.getdata()))\n");
    FILE* reader = popen((python + " " + scriptPath + " " + picture).c_str(), "r");
    if (!reader) return std::string("python3 did not start");
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, reader)) > 0;) output.append(buffer, n);
    const int status = pclose(reader);
    return status == 0 ? output : "python3 failed: " + output;
}

// What PillowReading gives for a picture of the given size in the Pattern colours.
inline std::string PillowReadingOfPattern(const std::string& format, int width, int height) {
    std::string text = format + " RGB " + std::to_string(width) + " " + std::to_string(height) + "\n";
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const graph2d::TColor c = Pattern(x, y);
            text += std::to_string(c.R) + "," + std::to_string(c.G) + "," + std::to_string(c.B);
            text += x == width - 1 && y == height - 1 ? "\n" : " ";
        }
    return text;
}

}  // namespace testing_support
