#include "engine/render/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace engine {

namespace {
struct PngError {
    std::string message;
};

void OnError(png_structp png, png_const_charp message) {
    static_cast<PngError*>(png_get_error_ptr(png))->message = message;
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// False when libpng reported an error (through OnError's jump back here).
bool WriteImage(png_structp png, png_infop info, std::FILE* file, const std::uint32_t* pixels, int width, int height,
                int pitchBytes, png_byte* row) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const unsigned char*>(pixels) +
                                                                    static_cast<std::ptrdiff_t>(y) * pitchBytes);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = source[x];
            png_byte* out = row + static_cast<std::ptrdiff_t>(x) * 4;
            out[0] = static_cast<png_byte>(p >> 16);
            out[1] = static_cast<png_byte>(p >> 8);
            out[2] = static_cast<png_byte>(p);
            out[3] = static_cast<png_byte>(p >> 24);
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}
} // namespace

std::string WritePngFile(const std::string& path, const std::uint32_t* pixels, int width, int height, int pitchBytes) {
    if (width <= 0 || height <= 0) return "cannot write screenshot '" + path + "': empty picture";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return "cannot write screenshot '" + path + "': cannot open the file";
    PngError error;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Rows as the file wants them: red, green, blue, alpha.
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 4);
    const bool ok = png && info && WriteImage(png, info, file, pixels, width, height, pitchBytes, row.data());
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    const bool closed = std::fclose(file) == 0;
    if (!ok)
        return "cannot write screenshot '" + path + "': " + (error.message.empty() ? "out of memory" : error.message);
    if (!closed) return "cannot write screenshot '" + path + "': the file did not close";
    return {};
}

} // namespace engine
