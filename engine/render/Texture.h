#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

// Pixels of one image file, kept in memory for the run. The renderer makes its own GPU copy.
class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Null with `error` set when the file cannot be read as an image.
    // Past this a side asks for more memory than any picture of the game needs.
    static constexpr int kMaxSide = 8192;

    static std::unique_ptr<Texture> Load(const std::filesystem::path& file, std::string& error);
    // A width × height image, every pixel `fill`; for code-made sprites and tests.
    static std::unique_ptr<Texture> Create(int width, int height, Color fill);

    int width() const;
    int height() const;
    SDL_Surface* surface() const { return _surface; }
    // Unique for the run, so a renderer's GPU copies never outlive the picture they copy.
    std::uint64_t serial() const { return _serial; }
    // The same shape in plain white, for flashes: made on first use.
    SDL_Surface* silhouette() const;
    Color GetPixel(int x, int y) const;

private:
    explicit Texture(SDL_Surface* surface);
    SDL_Surface* _surface;
    std::uint64_t _serial;
    mutable SDL_Surface* _silhouette = nullptr;
};

} // namespace engine
