#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Camera;
class TypeRegistry;
} // namespace engine

// A horizontal layer placed at a share of the camera's x, scrolling on by a fixed step per frame.
class ParallaxController : public engine::Behaviour {
public:
    float speed = 0.0f;
    float autoScroll = 0.0f; // per frame, not per second
    engine::Ref<engine::Camera> mainCamera;
    engine::Vector3 SpritePos;
    float scroll = 0.0f;
    float offsetX = 0.0f;

    void Start() override;
    void LateUpdate() override;

    static void Reflect(engine::TypeRegistry& registry);
};
