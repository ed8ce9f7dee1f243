#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
class TypeRegistry;
} // namespace engine
class InputState;

// A plain follow camera: eases the main camera toward the player, leading it by an offset in the
// direction the player faces.
class CameraController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> player;
    float camZPos = -10.0f;
    float camXOffset = 5.0f;
    float camYOffset = 1.0f;
    float horizontalSpeed = 2.0f;
    float verticalSpeed = 2.0f;

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Ref<engine::Transform> _camera;
    engine::Ref<InputState> _playerInputState;
};
