#pragma once

#include "engine/asset/Asset.h"
#include "engine/math/Vector2.h"

#include <memory>

namespace engine {

class TypeRegistry;

class Texture;

// A rectangle of pixels with a pivot, drawn at `pixelsPerUnit` pixels per world unit. A sprite
// whose texture is missing still has its size, and is drawn as a tinted box.
class Sprite : public Asset {
public:
    static void Reflect(TypeRegistry& registry);

    // x, y from the image's top-left corner, in pixels.
    struct Rect {
        float x = 0, y = 0, width = 1, height = 1;
    };

    Rect rect;
    Vector2 pivot{0.5f, 0.5f}; // 0..1 from the bottom-left corner
    float pixelsPerUnit = 1.0f;
    int durationMs = 0; // frame duration given by the sheet, 0 when none

    const Texture* texture() const { return _texture.get(); }
    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }

    // Pixels of the whole picture (the frame's own size when there is no picture).
    Vector2 textureSize() const;
    // World size and the pivot's offset from the bottom-left corner, in world units.
    Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    Vector2 pivotOffset() const { return {pivot.x * size().x, pivot.y * size().y}; }

private:
    std::shared_ptr<const Texture> _texture;
};

} // namespace engine
