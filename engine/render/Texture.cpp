/*
 * Loads or creates images as SDL surfaces in one 32-bit ARGB format and reads their pixels.
 * Loading checks the size twice, once from a PNG's header before decoding and once on the decoded
 * surface. Each texture owns its surface and a white silhouette, which is built the first time it
 * is asked for.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {
// Clamps to 0..1 and rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The size a PNG's header gives, read before any decoder trusts it. False for other files.
bool PngHeaderSize(const std::filesystem::path& file, std::uint32_t& width, std::uint32_t& height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char header[24] = {};
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return false;
    std::size_t got = std::fread(header, 1, sizeof header, in);
    std::fclose(in);
    // A file shorter than the header buffer also counts as no PNG, and the outputs stay as they
    // were.
    if (got != sizeof header || std::memcmp(header, kSignature, sizeof kSignature) != 0) return false;
    // PNG stores its numbers with the highest byte first, so the bytes 0, 0, 1, 0 read as 256
    // whatever the machine's own byte order.
    auto big = [&](int at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
               std::uint32_t{header[at + 2]} << 8 | std::uint32_t{header[at + 3]};
    };
    width = big(16);
    height = big(20);
    return true;
}
} // namespace

// Takes ownership of the surface. The atomic counter gives each texture its own serial, even when
// several threads create them.
Texture::Texture(SDL_Surface* surface) : _surface(surface) {
    static std::atomic<std::uint64_t> next{1};
    _serial = next++;
}

// SDL_FreeSurface ignores null, so a silhouette that was never made needs no check.
Texture::~Texture() {
    SDL_FreeSurface(_silhouette);
    SDL_FreeSurface(_surface);
}

std::unique_ptr<Texture> Texture::Load(const std::filesystem::path& file, std::string& error) {
    // The decoder allocates what the header claims before it reads a pixel.
    std::uint32_t claimedWidth = 0, claimedHeight = 0;
    if (PngHeaderSize(file, claimedWidth, claimedHeight) &&
        (claimedWidth > std::uint32_t{kMaxSide} || claimedHeight > std::uint32_t{kMaxSide})) {
        error = "image '" + file.string() + "' is " + std::to_string(claimedWidth) + " x " +
                std::to_string(claimedHeight) + " pixels; at most " + std::to_string(kMaxSide) + " a side is drawn";
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        error = "cannot read image '" + file.string() + "': " + IMG_GetError();
        return nullptr;
    }
    // Catches the formats for which the header check has no answer.
    if (loaded->w > kMaxSide || loaded->h > kMaxSide) {
        error = "image '" + file.string() + "' is " + std::to_string(loaded->w) + " x " + std::to_string(loaded->h) +
                " pixels; at most " + std::to_string(kMaxSide) + " a side is drawn";
        SDL_FreeSurface(loaded);
        return nullptr;
    }
    // One pixel format everywhere keeps pixel reads and silhouettes simple.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted) {
        error = "cannot convert image '" + file.string() + "': " + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<Texture>(new Texture(converted));
}

// Sides below 1 are raised to 1, so a request for 0 x 5 makes a 1 x 5 texture.
std::unique_ptr<Texture> Texture::Create(int width, int height, Color fill) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, Channel(fill.r), Channel(fill.g), Channel(fill.b), Channel(fill.a)));
    return std::unique_ptr<Texture>(new Texture(surface));
}

int Texture::width() const { return _surface->w; }
int Texture::height() const { return _surface->h; }

// Keeps each pixel's alpha and turns its colour white: 0x80123456 becomes 0x80FFFFFF. The result
// is cached and stays owned by the texture, so callers must not free it.
SDL_Surface* Texture::silhouette() const {
    if (_silhouette) return _silhouette;
    _silhouette = SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_LockSurface(_silhouette);
    for (int y = 0; y < _silhouette->h; ++y) {
        // Rows are stepped by the pitch in bytes, since a surface may pad its rows beyond the
        // width.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(_silhouette->pixels) + y * _silhouette->pitch);
        for (int x = 0; x < _silhouette->w; ++x) row[x] |= 0x00FFFFFFu;
    }
    SDL_UnlockSurface(_silhouette);
    return _silhouette;
}

// Counts from the top-left corner; positions outside the image read as clear.
Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return Color::clear();
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch);
    Uint8 r, g, b, a;
    SDL_GetRGBA(row[x], _surface->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

} // namespace engine
