#pragma once

#include "engine/asset/Asset.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <vector>

namespace engine {

class TypeRegistry;

// An off-screen picture a camera draws into; its pixels are read back after each frame drawn.
// Authored as a data asset: {"type": "RenderTexture", "fields": {"width": 256, "height": 144}}.
class RenderTexture : public DataAsset {
public:
    static void Reflect(TypeRegistry& registry);

    // Past this a side asks for more memory than any picture of the game needs.
    static constexpr int kMaxSide = 8192;

    int width = 256;
    int height = 256;

    std::string CheckLoaded() const override;

    // Top-left origin; clear before the first frame drawn into it.
    Color ReadPixel(int x, int y) const;
    const std::vector<std::uint32_t>& pixels() const { return _pixels; } // ARGB, row by row
    bool hasContent() const { return !_pixels.empty(); }
    void StorePixels(std::vector<std::uint32_t> pixels) { _pixels = std::move(pixels); }

private:
    std::vector<std::uint32_t> _pixels;
};

} // namespace engine
