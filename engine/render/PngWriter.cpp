#include "engine/render/PngWriter.h"

#include <png.h>
#include <zlib.h>

#include <cstddef>
#include <vector>

namespace engine {

namespace {
struct Sink {
    std::string* out;
    std::string error;
};

void OnError(png_structp png, png_const_charp message) {
    static_cast<Sink*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void OnWrite(png_structp png, png_bytep data, png_size_t length) {
    static_cast<Sink*>(png_get_io_ptr(png))->out->append(reinterpret_cast<const char*>(data), length);
}

void OnFlush(png_structp) {}

// False when libpng reported an error (through OnError's jump back here). Nothing here owns
// memory that the jump would leak: the row buffer belongs to the caller.
bool WriteImage(png_structp png, png_infop info, Sink& sink, const std::uint32_t* pixels, int width, int height,
                int pitchBytes, png_byte* row) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_set_write_fn(png, &sink, OnWrite, OnFlush);
    // Level 1 with the Sub filter: several times faster than the default level, files a little
    // larger. Run lengths only cost the same here and suit a game frame's flat colour (a smaller file).
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, Z_RLE);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const unsigned char*>(pixels) +
                                                                    static_cast<std::ptrdiff_t>(y) * pitchBytes);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = source[x];
            png_byte* to = row + static_cast<std::ptrdiff_t>(x) * 4;
            to[0] = static_cast<png_byte>(p >> 16);
            to[1] = static_cast<png_byte>(p >> 8);
            to[2] = static_cast<png_byte>(p);
            to[3] = static_cast<png_byte>(p >> 24);
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}
} // namespace

std::string EncodePng(const std::uint32_t* pixels, int width, int height, int pitchBytes, std::string& out) {
    out.clear();
    if (width <= 0 || height <= 0 || !pixels) return "empty picture";
    Sink sink{&out, {}};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Rows as the file wants them: red, green, blue, alpha.
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 4);
    const bool ok = png && info && WriteImage(png, info, sink, pixels, width, height, pitchBytes, row.data());
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    if (ok) return {};
    out.clear();
    return sink.error.empty() ? "out of memory" : sink.error;
}

} // namespace engine
