#include "engine/render/RenderTypes.h"

#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Tilemap.h"

namespace engine {

namespace {
void RegisterAssets(TypeRegistry& registry) {
    registry.Add<Sprite, Asset>("Sprite");
    registry.Add<SpriteSheet, Asset>("SpriteSheet");
    registry.Add<Material, DataAsset>("Material")
        .Field("color", &Material::color)
        .Field("flashColor", &Material::flashColor)
        .Field("mainTextureScale", &Material::mainTextureScale)
        .CustomField("properties",
                     [](Material& m, const nlohmann::json& value, LoadContext& context) {
                         if (!value.is_object()) context.Fail("expected an object of numbers");
                         for (const auto& [name, number] : value.items()) {
                             PathScope scope(context, name);
                             float read = 0;
                             FieldCodec<float>::Load(read, number, context);
                             m.properties[name] = read;
                         }
                     })
        .Method("SetFloat", &Material::SetFloat)
        .Method("SetInt", &Material::SetInt);
    registry.Add<RenderTexture, DataAsset>("RenderTexture")
        .Field("width", &RenderTexture::width)
        .Field("height", &RenderTexture::height);
}

void RegisterRenderers(TypeRegistry& registry) {
    registry.Add<Renderer, Behaviour>("Renderer")
        .Field("sortingLayerName", &Renderer::sortingLayerName)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("material", &Renderer::material)
        .Method("SetMaterial", &Renderer::SetMaterial);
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
    // Fields load in key order, so "palette" is read before "rows" needs it.
    registry.Add<Tilemap, Renderer>("Tilemap")
        .Field("cellSize", &Tilemap::cellSize)
        .Field("color", &Tilemap::color)
        .Field("palette", &Tilemap::palette)
        .CustomField("rows",
                     [](Tilemap& map, const nlohmann::json& value, LoadContext& context) {
                         std::vector<std::string> rows;
                         FieldCodec<std::vector<std::string>>::Load(rows, value, context);
                         std::string error;
                         if (!map.SetRows(rows, error)) context.Fail(error);
                     })
        .Method("SetColor", &Tilemap::SetColor)
        .Method("ClearAllTiles", &Tilemap::ClearAllTiles);
    registry.Add<LineRenderer, Renderer>("LineRenderer")
        .Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("numCapVertices", &LineRenderer::numCapVertices)
        .Field("numCornerVertices", &LineRenderer::numCornerVertices)
        .Method("SetPositionCount", &LineRenderer::SetPositionCount);
    registry.Add<ParticleSystem, Renderer>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("spreadAngle", &ParticleSystem::spreadAngle)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("randomSeed", &ParticleSystem::randomSeed)
        .Field("sprite", &ParticleSystem::sprite)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Stop))
        .Method("Emit", &ParticleSystem::Emit)
        .Method("Clear", &ParticleSystem::Clear);
}

void RegisterViews(TypeRegistry& registry) {
    registry.Add<Camera, Behaviour>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("rect", &Camera::rect)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearWithColor", &Camera::clearWithColor)
        .Field("depth", &Camera::depth)
        .Field("targetTexture", &Camera::targetTexture)
        .Method("SetOrthographicSize", &Camera::SetOrthographicSize);
    registry.Add<FollowCamera, Behaviour>("FollowCamera")
        .Field("priority", &FollowCamera::priority)
        .Field("follow", &FollowCamera::follow)
        .Field("trackedObjectOffset", &FollowCamera::trackedObjectOffset)
        .Field("damping", &FollowCamera::damping)
        .Field("orthographicSize", &FollowCamera::orthographicSize)
        .Field("noiseAmplitude", &FollowCamera::noiseAmplitude)
        .Field("noiseFrequency", &FollowCamera::noiseFrequency)
        .Method("SetPriority", &FollowCamera::SetPriority)
        .Method("SetOrthographicSize", &FollowCamera::SetOrthographicSize)
        .Method("SetNoise", &FollowCamera::SetNoise);
    registry.Add<Light2D, Behaviour>("Light2D")
        .Field("lightType", &Light2D::lightType)
        .Field("color", &Light2D::color)
        .Field("intensity", &Light2D::intensity)
        .Field("pointLightOuterRadius", &Light2D::pointLightOuterRadius)
        .Method("SetIntensity", &Light2D::SetIntensity)
        .Method("SetColor", &Light2D::SetColor);
}
} // namespace

void RegisterRenderTypes(TypeRegistry& registry) {
    RegisterAssets(registry);
    RegisterRenderers(registry);
    RegisterViews(registry);
}

} // namespace engine
