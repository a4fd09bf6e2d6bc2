#include "graph2d/raster/PngFile.h"

#include "graph2d/raster/WholeFile.h"

#include <stdexcept>

#ifndef PLANE_NO_LIBPNG
#include <png.h>

#include <cstring>
#include <new>
#endif

namespace graph2d {

#ifdef PLANE_NO_LIBPNG
// A build without libpng (the browser's) writes PNG files through its platform.
std::vector<std::uint8_t> EncodePng(const TBitmap24& bitmap) {
    if (bitmap.Width() == 0 || bitmap.Height() == 0) throw std::invalid_argument("The picture has no pixels.");
    throw std::runtime_error("This build has no PNG encoder.");
}
#else
namespace {

// What libpng's callbacks reach: the bytes so far and the reason of a failure. libpng
// leaves its callbacks by longjmp, so the reason is kept in a plain array.
struct TPngOutput {
    std::vector<std::uint8_t> Bytes;
    char Reason[200] = "";
};

TPngOutput& OutputOf(void* pointer) { return *static_cast<TPngOutput*>(pointer); }

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    TPngOutput& output = OutputOf(png_get_error_ptr(png));
    std::strncpy(output.Reason, message, sizeof output.Reason - 1);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// No exception may cross libpng's C frames: a failed allocation becomes libpng's error.
void OnWrite(png_structp png, png_bytep data, std::size_t length) {
    TPngOutput& output = OutputOf(png_get_io_ptr(png));
    bool stored = true;
    try {
        output.Bytes.insert(output.Bytes.end(), data, data + length);
    } catch (const std::bad_alloc&) {
        stored = false;
    }
    if (!stored) png_error(png, "Not enough memory for the picture.");
}

void OnFlush(png_structp) {}

// The one frame libpng may longjmp back to; nothing in it has a destructor.
bool WriteImage(png_structp png, png_infop info, const TBitmap24& bitmap) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.Width()), static_cast<png_uint_32>(bitmap.Height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_bgr(png);  // the bitmap's rows are blue, green, red
    for (int y = 0; y < bitmap.Height(); ++y) png_write_row(png, bitmap.Row(y));
    png_write_end(png, info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const TBitmap24& bitmap) {
    if (bitmap.Width() == 0 || bitmap.Height() == 0) throw std::invalid_argument("The picture has no pixels.");
    TPngOutput output;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &output, OnError, OnWarning);
    if (!png) throw std::bad_alloc();
    png_infop info = png_create_info_struct(png);
    const bool created = info != nullptr;
    if (created) png_set_write_fn(png, &output, OnWrite, OnFlush);
    const bool written = created && WriteImage(png, info, bitmap);
    png_destroy_write_struct(&png, &info);
    if (!created) throw std::bad_alloc();
    if (!written) throw std::runtime_error(output.Reason);
    return std::move(output.Bytes);
}
#endif

// The picture is encoded in memory and written whole.
std::optional<std::string> SavePngFile(const TBitmap24& bitmap, const std::string& fileName) {
    if (bitmap.Width() == 0 || bitmap.Height() == 0) return "The picture has no pixels.";
    std::vector<std::uint8_t> bytes;
    try {
        bytes = EncodePng(bitmap);
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return WriteWholeFile(fileName, bytes);
}

}  // namespace graph2d
