#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Light2D;
class TypeRegistry;
} // namespace engine

// Switches off the scene's point lights that are farther than a distance from it (the camera
// carries it); global lights are left alone.
class LightOcclusion : public engine::Behaviour {
public:
    float occludeDistance = 200;
    std::vector<engine::Ref<engine::Light2D>> lights; // every light in the scene at creation

    void Awake() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Ref<engine::Transform> _transform;
};
