// The PNG file: its header, the pixels a decoder gets back, and the file written whole.
#include "graph2d/raster/PngFile.h"
#include "tests/graph2d/raster/TempFolder.h"
#include "tests/support/Pixels.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>
#include <png.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace graph2d {
namespace {

using testing_support::Pattern;
using TBytes = std::vector<std::uint8_t>;

// An empty Failure means the decode succeeded. A failed one carries libpng's message with a size
// of 0 by 0 and no pixels, so Failure is to be checked before Rgb is indexed.
struct TDecoded {
    int Width = 0, Height = 0;
    TBytes Rgb;  // rows of red, green, blue, unpadded
    std::string Failure;
};

// libpng's own reader, asked for plain 8-bit RGB.
TDecoded DecodePng(const TBytes& bytes) {
    TDecoded decoded;
    png_image image{};
    // libpng refuses an image whose version is not set before the first call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {0, 0, {}, image.message};
    // The format must be chosen between the two read calls: PNG_IMAGE_SIZE depends on it and on
    // the size that the first call read from the header. At 37 by 23 it gives 37 * 3 * 23 = 2553
    // bytes.
    image.format = PNG_FORMAT_RGB;
    decoded.Rgb.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 asks for rows packed end to end, which the pixel index in the test below
    // relies on.
    if (!png_image_finish_read(&image, nullptr, decoded.Rgb.data(), 0, nullptr)) return {0, 0, {}, image.message};
    decoded.Width = static_cast<int>(image.width);
    decoded.Height = static_cast<int>(image.height);
    return decoded;
}

// The top byte is widened to unsigned first, as shifting a promoted int by 24 could reach the sign
// bit. The bytes 0, 0, 0x2A, 0xAA give 10922. The caller ensures that four bytes exist from the
// offset on.
std::uint32_t BigEndianAt(const TBytes& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
}

using PngFileTest = testing_support::TPictureFileTest;

// The signature, then IHDR: the size, 8 bits, colour type 2 (RGB, no alpha), deflate,
// adaptive filters, no interlace; and every pixel back as painted, rows padded or not.
TEST_F(PngFileTest, ThePngIsEightBitRgbWithThePlotsPixels) {
    // From the smallest picture that has pixels to the widest row SetSize accepts.
    const std::pair<int, int> sizes[] = {{1, 1}, {37, 23}, {2, 40}, {10922, 2}};
    for (const auto& [w, h] : sizes) {
        Paint(w, h);
        const TBytes bytes = EncodePng(bitmap);
        // 8 bytes of signature, then IHDR's length (4), type (4), data (13) and checksum (4) make
        // 33. Stopping here keeps the fixed offsets below within the vector.
        ASSERT_GE(bytes.size(), 33u);
        EXPECT_EQ(TBytes(bytes.begin(), bytes.begin() + 16),
                  (TBytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'}));
        EXPECT_EQ(BigEndianAt(bytes, 16), static_cast<std::uint32_t>(w));
        EXPECT_EQ(BigEndianAt(bytes, 20), static_cast<std::uint32_t>(h));
        EXPECT_EQ(TBytes(bytes.begin() + 24, bytes.begin() + 29), (TBytes{8, 2, 0, 0, 0})) << w << "x" << h;

        const TDecoded decoded = DecodePng(bytes);
        ASSERT_EQ(decoded.Failure, "");
        ASSERT_EQ(decoded.Width, w);
        ASSERT_EQ(decoded.Height, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint8_t* p = &decoded.Rgb[(static_cast<std::size_t>(y) * w + x) * 3];
                ASSERT_EQ((TColor{p[0], p[1], p[2]}), Pattern(x, y)) << w << "x" << h << " at " << x << "," << y;
            }
    }
}

// Replaces a longer file under the name as given, with nothing left beside it.
TEST_F(PngFileTest, TheFileHoldsTheEncodedBytes) {
    Paint(37, 23);
    testing_support::WriteWholeText(folder.Path("plot"), std::string(100'000, 'x'));
    ASSERT_EQ(SavePngFile(bitmap, folder.Path("plot")), std::nullopt);
    // The picture is encoded a second time, so this also needs EncodePng to give equal bytes for
    // equal pixels.
    EXPECT_EQ(testing_support::ReadBytes(folder.Path("plot")), EncodePng(bitmap));
    EXPECT_EQ(folder.Listing(), std::vector<std::string>{"plot"});
}

TEST_F(PngFileTest, APictureWithoutPixelsIsNoPngAndTouchesNothing) {
    testing_support::WriteWholeText(folder.Path("plot.png"), "old picture");
    // SetSize turns a single zero side into 0 by 0, so each round presents an empty bitmap.
    for (const auto& [w, h] : {std::pair{0, 0}, {0, 5}, {5, 0}}) {
        bitmap.SetSize(w, h);
        EXPECT_THROW(EncodePng(bitmap), std::invalid_argument);
        // Where EncodePng throws, the save returns a reason instead.
        const std::optional<std::string> reason = SavePngFile(bitmap, folder.Path("plot.png"));
        ASSERT_TRUE(reason.has_value());
        EXPECT_FALSE(reason->empty());
        EXPECT_EQ(testing_support::ReadWholeText(folder.Path("plot.png")), "old picture");
        EXPECT_EQ(folder.Listing(), std::vector<std::string>{"plot.png"});
    }
}

TEST_F(PngFileTest, PillowReadsBackTheSamePixels) {
    Paint(37, 23);
    ASSERT_EQ(SavePngFile(bitmap, folder.Path("picture.png")), std::nullopt);
    const std::optional<std::string> reading =
        testing_support::PillowReading(folder.Path("picture.png"), folder.Path("read.py"));
    if (!reading) GTEST_SKIP() << "Pillow is not installed";
    EXPECT_EQ(*reading, testing_support::PillowReadingOfPattern("PNG", 37, 23));
}

}  // namespace
}  // namespace graph2d
