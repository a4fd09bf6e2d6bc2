// The bitmap file: its exact bytes, what other readers make of it, and failed saves that
// leave what was on disk as it was.
#include "graph2d/raster/BitmapFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Printers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

namespace graph2d {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A picture in which every pixel differs from its neighbours in all three channels.
void Paint(TBitmap24& bitmap, int w, int h) {
    bitmap.SetSize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bitmap.Set(x, y,
                       {static_cast<std::uint8_t>(7 * x + 3), static_cast<std::uint8_t>(11 * y + 250),
                        static_cast<std::uint8_t>(x * y + 128)});
}

class BitmapFileTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    QStringList Listing() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    QTemporaryDir dir;
    TBitmap24 bitmap;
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
    WriteAll(Path("plot"), QByteArray(500, 'x'));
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
    const QByteArray bytes = ReadAll(Path("plot"));
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), expected);
    EXPECT_EQ(Listing(), QStringList{"plot"});
}

TEST_F(BitmapFileTest, QtReadsBackTheSamePixels) {
    Paint(bitmap, 37, 23);  // odd width: every row padded by one byte
    ASSERT_EQ(SaveBitmapFile(bitmap, Path("picture.bmp")), std::nullopt);
    const QImage image(Path("picture.bmp"));
    ASSERT_EQ(image.size(), QSize(37, 23));
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) {
            const QRgb p = image.pixel(x, y);
            ASSERT_EQ((TColor{static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
                              static_cast<std::uint8_t>(qBlue(p))}),
                      bitmap.Get(x, y))
                << x << "," << y;
        }
}

// Pillow is a reader of its own, unrelated to Qt; the set-up script installs it.
TEST_F(BitmapFileTest, PillowReadsBackTheSamePixels) {
    const QString python = "/usr/bin/python3";
    if (QProcess::execute(python, {"-c", "import PIL"}) != 0) GTEST_SKIP() << "Pillow is not installed";
    Paint(bitmap, 37, 23);
    ASSERT_EQ(SaveBitmapFile(bitmap, Path("picture.bmp")), std::nullopt);
    QProcess reader;
    reader.start(python, {"-c",
                          "import sys\n"
                          "from PIL import Image\n"
                          "im = Image.open(sys.argv[1])\n"
                          "print(im.format, im.mode, *im.size)\n"
                          "print(' '.join('%d,%d,%d' % p for p in im.getdata()))\n",
                          Path("picture.bmp")});
    ASSERT_TRUE(reader.waitForFinished(60'000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    std::string expected = "BMP RGB 37 23\n";
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) {
            const TColor c = bitmap.Get(x, y);
            expected += std::to_string(c.R) + "," + std::to_string(c.G) + "," + std::to_string(c.B);
            expected += x == 36 && y == 22 ? "\n" : " ";
        }
    EXPECT_EQ(reader.readAllStandardOutput().toStdString(), expected);
}

TEST_F(BitmapFileTest, ANameIsNeverGivenAnExtensionAndAnEmptyPictureIsHeadersAlone) {
    ASSERT_EQ(SaveBitmapFile(bitmap, Path("empty")), std::nullopt);
    const QByteArray bytes = ReadAll(Path("empty"));
    ASSERT_EQ(bytes.size(), 54);
    EXPECT_EQ(bytes.left(6), QByteArray("BM\x36\0\0\0", 6));
    EXPECT_EQ(Listing(), QStringList{"empty"});
}

// Each failure gives a reason and leaves the folder as it was: the regular file that
// stands where a folder was expected, the folder named as the target, their contents.
TEST_F(BitmapFileTest, AFailedSaveSaysWhyAndTouchesNothing) {
    Paint(bitmap, 5, 4);
    WriteAll(Path("file"), "old picture");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    WriteAll(Path("folder/inside"), "kept");
    const QStringList before = Listing();
    const QString names[] = {"missing/plot.bmp", "file/plot.bmp", "folder"};
    for (const QString& name : names) {
        const std::optional<std::string> reason = SaveBitmapFile(bitmap, Path(name));
        ASSERT_TRUE(reason.has_value()) << name.toStdString();
        EXPECT_FALSE(reason->empty()) << name.toStdString();
        EXPECT_EQ(Listing(), before) << name.toStdString();
        EXPECT_EQ(ReadAll(Path("file")), "old picture");
        EXPECT_EQ(QDir(Path("folder")).entryList(QDir::Files | QDir::Hidden), QStringList{"inside"});
        EXPECT_EQ(ReadAll(Path("folder/inside")), "kept");
    }
}

// A disk that fills up part-way through the picture, or only at its last bytes: the
// end of a buffered write fails only when the file is closed, and must not go unseen.
TEST_F(BitmapFileTest, AFullDiskKeepsTheOldFileAndSaysWhy) {
    Paint(bitmap, 5, 4);  // 54 bytes of headers and 4 rows of 16: 118 bytes
    for (const rlim_t room : {rlim_t{60}, rlim_t{117}}) {
        WriteAll(Path("plot.bmp"), "old picture");
        std::optional<std::string> reason;
        {
            const testing_support::TFileSizeLimit limit(room);
            reason = SaveBitmapFile(bitmap, Path("plot.bmp"));
        }
        ASSERT_TRUE(reason.has_value()) << room;
        EXPECT_FALSE(reason->empty()) << room;
        EXPECT_EQ(ReadAll(Path("plot.bmp")), "old picture") << room;
        EXPECT_EQ(Listing(), QStringList{"plot.bmp"}) << room;
    }
}

TEST_F(BitmapFileTest, AReadOnlyFolderKeepsItsFile) {
    Paint(bitmap, 5, 4);
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    WriteAll(Path("locked/plot.bmp"), "old picture");
    ASSERT_TRUE(QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::ExeOwner));
    if (access(Path("locked").toLocal8Bit().constData(), W_OK) == 0) {
        QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "a read-only folder is writable for this user (root)";
    }
    const std::optional<std::string> reason = SaveBitmapFile(bitmap, Path("locked/plot.bmp"));
    QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(reason.has_value());
    EXPECT_FALSE(reason->empty());
    EXPECT_EQ(ReadAll(Path("locked/plot.bmp")), "old picture");
    EXPECT_EQ(QDir(Path("locked")).entryList(QDir::Files | QDir::Hidden), QStringList{"plot.bmp"});
}

}  // namespace
}  // namespace graph2d
