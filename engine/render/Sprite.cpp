/*
 * Gives the pixel size of a sprite's whole picture, falling back to its own rectangle when it has
 * no texture.
 */
#include "engine/render/Sprite.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Texture.h"

namespace engine {

Vector2 Sprite::textureSize() const {
    if (!_texture) return {rect.width, rect.height};
    return {static_cast<float>(_texture->width()), static_cast<float>(_texture->height())};
}

void Sprite::Reflect(TypeRegistry& registry) { registry.Add<Sprite, Asset>("Sprite"); }

} // namespace engine
