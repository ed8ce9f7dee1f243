#pragma once

#include "engine/input/InputAction.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Callback.h"
#include "engine/object/Ref.h"

#include <memory>

class PlayerActionsControls;

namespace engine {
class Camera;
class TypeRegistry;
} // namespace engine

// Where the primary touch starts and ends, in world space, with the real time of each.
class TouchManager : public engine::Behaviour {
public:
    using Context = engine::InputCallbackContext;

    TouchManager();
    ~TouchManager() override;

    engine::Callback<engine::Vector2, float> OnStartTouch;
    engine::Callback<engine::Vector2, float> OnEndTouch;
    engine::Callback<bool> OnTouchActive;
    bool touchActive = false;

    // The primary touch now, in world space.
    engine::Vector2 PrimaryPosition() const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void StartTouchPrimary(const Context& context);
    void EndTouchPrimary(const Context& context);
    engine::Vector2 ToWorld(engine::Vector2 screen) const;

    std::unique_ptr<PlayerActionsControls> _playerControls;
    engine::Ref<engine::Camera> _mainCam;
    bool _subscribed = false;
};
