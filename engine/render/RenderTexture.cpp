/*
 * Checks the size limits of a render texture and reads single pixels back from the pixels last
 * stored in it.
 */
#include "engine/render/RenderTexture.h"

#include "engine/reflection/TypeBuilder.h"

namespace engine {

std::string RenderTexture::CheckLoaded() const {
    if (width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide) return {};
    return "a render texture is 1 to " + std::to_string(kMaxSide) + " pixels a side, not " + std::to_string(width) +
           " x " + std::to_string(height);
}

// Each pixel packs alpha, red, green and blue from the top byte down, so 0x80FF0000 reads as red 1
// with alpha 128/255, about 0.5. A pixel count that does not match the current size reads as
// clear.
Color RenderTexture::ReadPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || _pixels.size() != static_cast<std::size_t>(width * height)) {
        return Color::clear();
    }
    std::uint32_t p = _pixels[static_cast<std::size_t>(y * width + x)];
    return {((p >> 16) & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, (p & 0xFF) / 255.0f, ((p >> 24) & 0xFF) / 255.0f};
}

void RenderTexture::Reflect(TypeRegistry& registry) {
    registry.Add<RenderTexture, DataAsset>("RenderTexture")
        .Field("width", &RenderTexture::width)
        .Field("height", &RenderTexture::height);
}

} // namespace engine
