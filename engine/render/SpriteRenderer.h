#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

#include <array>
#include <cstdint>

namespace engine {

class TypeRegistry;

class Sprite;

// Draws one sprite at its object's transform, tinted, possibly mirrored. Without a sprite (or
// without its picture) it draws a box of `size` (or of the sprite's size) in the tint colour.
class SpriteRenderer : public Renderer {
public:
    static void Reflect(TypeRegistry& registry);

    Sprite* sprite = nullptr;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    Vector2 size = Vector2::one(); // the box drawn when there is no sprite, in world units

    void SetSprite(Sprite* s) { sprite = s; }
    void SetColor(Color c) { color = c; }
    void SetAlpha(float alpha) { color.a = alpha; }
    void SetFlipX(bool value) { flipX = value; }
    void SetFlipY(bool value) { flipY = value; }

    // The four world corners of the drawn rectangle: bottom-left, bottom-right, top-right, top-left.
    std::array<Vector2, 4> WorldCorners() const;
    Bounds bounds() const override;
    void Draw(RenderContext& context) const override;

private:
    // The corners and bounds last worked out, kept until the transform or what shapes the
    // rectangle changes: most sprites stand still, and the visibility pass asks every frame.
    struct Shape {
        std::uint64_t transformVersion = 0;
        const Sprite* sprite = nullptr;
        Vector2 size;
        bool flipX = false;
        bool flipY = false;
        bool operator==(const Shape&) const = default;
    };
    Shape CurrentShape() const;
    void Refresh() const;
    mutable Shape _shape;
    mutable bool _shapeValid = false;
    mutable std::array<Vector2, 4> _corners;
    mutable Bounds _bounds;
};

} // namespace engine
