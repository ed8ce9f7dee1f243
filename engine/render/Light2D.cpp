/*
 * Keeps a light in the render module's list exactly between OnEnable and OnDisable, and describes
 * its fields and setters for loading and bound calls. In a runtime without that module both hooks
 * do nothing.
 */
#include "engine/render/Light2D.h"

#include "engine/Runtime.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/RenderModule.h"

namespace engine {

void Light2D::OnEnable() {
    if (auto* module = runtime().GetModule<RenderModule>()) module->Register(*this);
}

void Light2D::OnDisable() {
    if (auto* module = runtime().GetModule<RenderModule>()) module->Unregister(*this);
}

void Light2D::Reflect(TypeRegistry& registry) {
    // Behaviour must be registered first, or Add aborts.
    registry.Add<Light2D, Behaviour>("Light2D")
        .Field("lightType", &Light2D::lightType)
        .Field("color", &Light2D::color)
        .Field("intensity", &Light2D::intensity)
        .Field("pointLightOuterRadius", &Light2D::pointLightOuterRadius)
        .Method("SetIntensity", &Light2D::SetIntensity)
        .Method("SetColor", &Light2D::SetColor);
}

} // namespace engine
