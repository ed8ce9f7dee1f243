/*
 * Ties a renderer's enabled state to its place in the render module and settles which material it
 * draws with.
 */
#include "engine/render/Renderer.h"

#include "engine/Runtime.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/RenderModule.h"

namespace engine {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

// A material set since the last call no longer matches the instance, so a fresh copy is taken from
// it. That frees the previous copy, and pointers to it must not be kept across such a change.
Material* Renderer::instanceMaterial() {
    if (!_instance || material != _instance.get()) {
        Material* source = sharedMaterial();
        _instance = source ? source->Clone() : std::make_unique<Material>();
        material = _instance.get();
    }
    return _instance.get();
}

// Null only when no material is set and there is no render module, or it has no default.
Material* Renderer::sharedMaterial() const {
    if (material) return material;
    auto* module = runtime().GetModule<RenderModule>();
    return module ? module->defaultMaterial() : nullptr;
}

void Renderer::OnEnable() {
    if (auto* module = runtime().GetModule<RenderModule>()) module->Register(*this);
}

void Renderer::OnDisable() {
    if (auto* module = runtime().GetModule<RenderModule>()) module->Unregister(*this);
}

void Renderer::Reflect(TypeRegistry& registry) {
    registry.Add<Renderer, Behaviour>("Renderer")
        .Field("sortingLayerName", &Renderer::sortingLayerName)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("material", &Renderer::material)
        .Method("SetMaterial", &Renderer::SetMaterial);
}

} // namespace engine
