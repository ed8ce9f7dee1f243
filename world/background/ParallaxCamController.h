#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
class TypeRegistry;
} // namespace engine

// On the camera: moves up to eight named background layers by fixed shares of its own movement.
class ParallaxCamController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> farBackground;
    engine::Ref<engine::Transform> middleBackground;
    engine::Ref<engine::Transform> frontBackground;
    engine::Ref<engine::Transform> frontClouds;
    engine::Ref<engine::Transform> middleClouds;
    engine::Ref<engine::Transform> farCaveBackground;
    engine::Ref<engine::Transform> middleCaveBackground;
    engine::Ref<engine::Transform> frontCaveBackground;
    float farCaveBackgroundSpeed = 0.6f;
    float middleCaveBackgroundSpeed = 0.4f;
    float frontCaveBackgroundSpeed = 0.2f;
    engine::Vector2 lastPos;

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);
};
