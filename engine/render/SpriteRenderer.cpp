/*
 * Turns a sprite's size, pivot and flips into four world corners and hands them to the render
 * context as one quad. Both the bounds query and the draw go through Refresh first, so they share
 * one cached set of corners and work it out again only when the compared state differs.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"

namespace engine {

// The pivot sits at local zero. With extent 1 x 2 and pivot offset (0.25, 0), left is -0.25 and
// right 0.75; flipX makes them 0.25 and -0.75. The order follows the picture, not the screen, so a
// flipped quad still lists the picture's bottom-left first.
std::array<Vector2, 4> SpriteRenderer::WorldCorners() const {
    Vector2 extent = sprite ? sprite->size() : size;
    Vector2 pivot = sprite ? sprite->pivotOffset() : size * 0.5f;
    // Flipping mirrors around the pivot, as the scale of the object does.
    float left = -pivot.x, right = extent.x - pivot.x;
    float bottom = -pivot.y, top = extent.y - pivot.y;
    if (flipX) left = -left, right = -right;
    if (flipY) bottom = -bottom, top = -top;
    const Transform& t = transform();
    auto world = [&](float x, float y) {
        Vector3 p = t.TransformPoint({x, y, 0});
        return Vector2{p.x, p.y};
    };
    return {world(left, bottom), world(right, bottom), world(right, top), world(left, top)};
}

// Whatever WorldCorners reads must be part of this key, or Refresh keeps stale corners. Colour and
// material stay out because Draw reads them afresh.
SpriteRenderer::Shape SpriteRenderer::CurrentShape() const {
    return {transform().version(), sprite, size, flipX, flipY};
}

void SpriteRenderer::Refresh() const {
    const Shape shape = CurrentShape();
    if (_shapeValid && shape == _shape) return;
    _corners = WorldCorners();
    _bounds = Bounds::Around(_corners[0]);
    for (const Vector2& c : _corners) _bounds.Encapsulate(c);
    _shape = shape;
    _shapeValid = true;
}

Bounds SpriteRenderer::bounds() const {
    Refresh();
    return _bounds;
}

void SpriteRenderer::Draw(RenderContext& context) const {
    Refresh();
    context.DrawSprite(_corners, sprite, color, sharedMaterial());
}

void SpriteRenderer::Reflect(TypeRegistry& registry) {
    registry.Add<SpriteRenderer, Renderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("size", &SpriteRenderer::size)
        .Method("SetSprite", &SpriteRenderer::SetSprite)
        .Method("SetColor", &SpriteRenderer::SetColor)
        .Method("SetAlpha", &SpriteRenderer::SetAlpha)
        .Method("SetFlipX", &SpriteRenderer::SetFlipX)
        .Method("SetFlipY", &SpriteRenderer::SetFlipY);
}

} // namespace engine
