/*
 * Registers the render types with the reflection registry in one call, each through its own
 * Reflect.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Tilemap.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
    Sprite::Reflect(registry);
    SpriteSheet::Reflect(registry);
    Material::Reflect(registry);
    RenderTexture::Reflect(registry);
    // The base comes ahead of the types drawn through it; SpriteRenderer, for one, names Renderer
    // as its base when it registers.
    Renderer::Reflect(registry);
    SpriteRenderer::Reflect(registry);
    Tilemap::Reflect(registry);
    LineRenderer::Reflect(registry);
    ParticleSystem::Reflect(registry);
    Light2D::Reflect(registry);
}

} // namespace engine
