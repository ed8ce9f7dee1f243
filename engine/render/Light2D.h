#pragma once

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"

namespace engine {

class TypeRegistry;

// A 2-D light: a global one tints everything its camera sees, a point light brightens a disc.
// Switched on and off through its enabled flag.
class Light2D : public Behaviour {
public:
    static void Reflect(TypeRegistry& registry);

    enum class LightType { Parametric = 0, Freeform = 1, Sprite = 2, Point = 3, Global = 4 };

    LightType lightType = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float pointLightOuterRadius = 1.0f;

    bool isGlobal() const { return lightType == LightType::Global; }
    void SetIntensity(float value) { intensity = value; }
    void SetColor(Color value) { color = value; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderModule;
    int _renderSlot = -1; // place in the render module's list while enabled
};

} // namespace engine
