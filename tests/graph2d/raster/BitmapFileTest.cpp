// The bitmap file: its exact bytes, what another reader makes of it, and failed saves
// that leave what was on disk as it was.
#include "graph2d/raster/BitmapFile.h"
#include "tests/graph2d/raster/TempFolder.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Pixels.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace graph2d {
namespace {

using testing_support::Pattern;
using testing_support::ReadBytes;
using testing_support::ReadWholeText;
using testing_support::WriteWholeText;
using TNames = std::vector<std::string>;

std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t{bytes[at + 3]} << 24;
}

class BitmapFileTest : public testing_support::TPictureFileTest {
protected:
    std::string Path(const std::string& name) const { return folder.Path(name); }
    TNames Listing(const std::string& sub = "") const { return folder.Listing(sub); }
};

// Replaces a longer file, under the name exactly as given, with nothing left beside it.
TEST_F(BitmapFileTest, AThreeByTwoPlotHasTheseBytes) {
    bitmap.SetSize(3, 2);
    bitmap.Set(0, 0, {0xFF, 0x80, 0x01});
    bitmap.Set(1, 0, {0x02, 0x03, 0x04});
    bitmap.Set(2, 0, {0x05, 0x06, 0x07});
    bitmap.Set(0, 1, {0x10, 0x20, 0x30});
    bitmap.Set(1, 1, {0x40, 0x50, 0x60});
    bitmap.Set(2, 1, {0x70, 0x80, 0x90});
    WriteWholeText(Path("plot"), std::string(500, 'x'));
    ASSERT_EQ(SaveBitmapFile(bitmap, Path("plot")), std::nullopt);

    const std::vector<std::uint8_t> expected = {
        'B',  'M',  78,   0,    0,    0,    0,    0,    0,    0, 54, 0,
        0,    0,                                                         // file header: size, reserved, pixel offset
        40,   0,    0,    0,    3,    0,    0,    0,    2,    0, 0,  0,  // info header: its size, width, height
        1,    0,    24,   0,    0,    0,    0,    0,    24,   0, 0,  0,  // planes, bits, no compression, image bytes
        0x13, 0x0B, 0,    0,    0x13, 0x0B, 0,    0,                     // 2835 pixels per metre both ways
        0,    0,    0,    0,    0,    0,    0,    0,                     // colours used, important
        0x30, 0x20, 0x10, 0x60, 0x50, 0x40, 0x90, 0x80, 0x70, 0, 0,  0,  // bottom row first, padded
        0x01, 0x80, 0xFF, 0x04, 0x03, 0x02, 0x07, 0x06, 0x05, 0, 0,  0,
    };
    EXPECT_EQ(ReadBytes(Path("plot")), expected);
    EXPECT_EQ(Listing(), TNames{"plot"});
}

// An odd width pads every row by one byte; each row's pixels come from the pattern.
TEST_F(BitmapFileTest, RowsAreStoredBottomUpAndPaddedToFourBytes) {
    Paint(37, 23);
    ASSERT_EQ(SaveBitmapFile(bitmap, Path("picture.bmp")), std::nullopt);
    const std::vector<std::uint8_t> bytes = ReadBytes(Path("picture.bmp"));
    constexpr std::size_t RowBytes = 112, Start = 54;  // 37 * 3 = 111, padded
    ASSERT_EQ(bytes.size(), Start + 23 * RowBytes);
    EXPECT_EQ(U32At(bytes, 2), 2630u);    // file size
    EXPECT_EQ(U32At(bytes, 18), 37u);     // width
    EXPECT_EQ(U32At(bytes, 22), 23u);     // height
    EXPECT_EQ(U32At(bytes, 34), 2576u);   // image bytes
    for (int row = 0; row < 23; ++row) {  // the file's first row is the picture's last
        const std::uint8_t* p = &bytes[Start + row * RowBytes];
        for (int x = 0; x < 37; ++x, p += 3)
            ASSERT_EQ((TColor{p[2], p[1], p[0]}), Pattern(x, 22 - row)) << x << "," << 22 - row;
        EXPECT_EQ(*p, 0) << "padding of row " << row;
    }
}

TEST_F(BitmapFileTest, PillowReadsBackTheSamePixels) {
    Paint(37, 23);
    ASSERT_EQ(SaveBitmapFile(bitmap, Path("picture.bmp")), std::nullopt);
    const std::optional<std::string> reading = testing_support::PillowReading(Path("picture.bmp"), Path("read.py"));
    if (!reading) GTEST_SKIP() << "Pillow is not installed";
    EXPECT_EQ(*reading, testing_support::PillowReadingOfPattern("BMP", 37, 23));
}

TEST_F(BitmapFileTest, ANameIsNeverGivenAnExtensionAndAnEmptyPictureIsHeadersAlone) {
    ASSERT_EQ(SaveBitmapFile(bitmap, Path("empty")), std::nullopt);
    const std::vector<std::uint8_t> bytes = ReadBytes(Path("empty"));
    ASSERT_EQ(bytes.size(), 54u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 6),
              (std::vector<std::uint8_t>{'B', 'M', 0x36, 0, 0, 0}));
    EXPECT_EQ(Listing(), TNames{"empty"});
}

// Each failure gives a reason and leaves the folder as it was: the regular file that
// stands where a folder was expected, the folder named as the target, their contents.
TEST_F(BitmapFileTest, AFailedSaveSaysWhyAndTouchesNothing) {
    Paint(5, 4);
    WriteWholeText(Path("file"), "old picture");
    ASSERT_TRUE(std::filesystem::create_directory(Path("folder")));
    WriteWholeText(Path("folder/inside"), "kept");
    const TNames before = Listing();
    for (const std::string name : {"missing/plot.bmp", "file/plot.bmp", "folder"}) {
        const std::optional<std::string> reason = SaveBitmapFile(bitmap, Path(name));
        ASSERT_TRUE(reason.has_value()) << name;
        EXPECT_FALSE(reason->empty()) << name;
        EXPECT_EQ(Listing(), before) << name;
        EXPECT_EQ(ReadWholeText(Path("file")), "old picture");
        EXPECT_EQ(Listing("folder"), TNames{"inside"});
        EXPECT_EQ(ReadWholeText(Path("folder/inside")), "kept");
    }
}

// A disk that fills up part-way through the picture, or only at its last bytes: the
// end of a buffered write fails only when the file is closed, and must not go unseen.
TEST_F(BitmapFileTest, AFullDiskKeepsTheOldFileAndSaysWhy) {
    Paint(5, 4);  // 54 bytes of headers and 4 rows of 16: 118 bytes
    for (const rlim_t room : {rlim_t{0}, rlim_t{60}, rlim_t{117}}) {
        WriteWholeText(Path("plot.bmp"), "old picture");
        std::optional<std::string> reason;
        {
            const testing_support::TFileSizeLimit limit(room);
            reason = SaveBitmapFile(bitmap, Path("plot.bmp"));
        }
        ASSERT_TRUE(reason.has_value()) << room;
        EXPECT_FALSE(reason->empty()) << room;
        EXPECT_EQ(ReadWholeText(Path("plot.bmp")), "old picture") << room;
        EXPECT_EQ(Listing(), TNames{"plot.bmp"}) << room;
    }
}

// Replacing is not rewriting: what the old file was (its permissions, a link to it)
// stays, and a new file gets the permissions the user's umask gives.
TEST_F(BitmapFileTest, AReplacedFileKeepsItsPermissionsAndItsLinks) {
    namespace fs = std::filesystem;
    Paint(5, 4);
    WriteWholeText(Path("plot.bmp"), "old picture");
    fs::permissions(Path("plot.bmp"), fs::perms(0604));
    ASSERT_EQ(SaveBitmapFile(bitmap, Path("plot.bmp")), std::nullopt);
    EXPECT_EQ(fs::status(Path("plot.bmp")).permissions(), fs::perms(0604));
    EXPECT_EQ(ReadBytes(Path("plot.bmp")).size(), 118u);

    ASSERT_TRUE(fs::create_directory(Path("sub")));
    fs::create_symlink("../plot.bmp", Path("sub/link.bmp"));  // relative to the link's folder
    fs::remove(Path("plot.bmp"));
    WriteWholeText(Path("plot.bmp"), "old picture");
    ASSERT_EQ(SaveBitmapFile(bitmap, Path("sub/link.bmp")), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(Path("sub/link.bmp")));
    EXPECT_EQ(ReadBytes(Path("plot.bmp")).size(), 118u);
    EXPECT_EQ(Listing(), (TNames{"plot.bmp", "sub"}));
    EXPECT_EQ(Listing("sub"), TNames{"link.bmp"});

    const mode_t oldMask = umask(027);
    const std::optional<std::string> reason = SaveBitmapFile(bitmap, Path("new.bmp"));
    umask(oldMask);
    ASSERT_EQ(reason, std::nullopt);
    EXPECT_EQ(fs::status(Path("new.bmp")).permissions(), fs::perms(0640));
}

// A read-only file, or a file in a read-only folder, is not replaced.
TEST_F(BitmapFileTest, AReadOnlyFileOrFolderKeepsItsFile) {
    namespace fs = std::filesystem;
    Paint(5, 4);
    ASSERT_TRUE(fs::create_directory(Path("locked")));
    WriteWholeText(Path("locked/plot.bmp"), "old picture");
    WriteWholeText(Path("read-only.bmp"), "old picture");
    fs::permissions(Path("locked"), fs::perms(0500));
    fs::permissions(Path("read-only.bmp"), fs::perms(0400));
    if (access(Path("locked").c_str(), W_OK) == 0) {
        fs::permissions(Path("locked"), fs::perms(0700));
        GTEST_SKIP() << "a read-only folder is writable for this user (root)";
    }
    const std::optional<std::string> inLocked = SaveBitmapFile(bitmap, Path("locked/plot.bmp"));
    const std::optional<std::string> readOnly = SaveBitmapFile(bitmap, Path("read-only.bmp"));
    fs::permissions(Path("locked"), fs::perms(0700));
    ASSERT_TRUE(inLocked.has_value());
    EXPECT_FALSE(inLocked->empty());
    EXPECT_EQ(ReadWholeText(Path("locked/plot.bmp")), "old picture");
    EXPECT_EQ(Listing("locked"), TNames{"plot.bmp"});
    ASSERT_TRUE(readOnly.has_value());
    EXPECT_FALSE(readOnly->empty());
    EXPECT_EQ(ReadWholeText(Path("read-only.bmp")), "old picture");
    EXPECT_EQ(Listing(), (TNames{"locked", "read-only.bmp"}));
}

}  // namespace
}  // namespace graph2d
