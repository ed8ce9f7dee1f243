#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}

// Shakes its own object by random offsets for a time, in game time (it stands still while the
// game is paused). One per scene, reached through the static Shake.
class CameraShake : public engine::Behaviour {
public:
    static CameraShake* instance() { return _instance.Get(); }

    // Takes the current local position as the rest position, ends a running shake where it is,
    // and shakes by up to `amount` for `duration` seconds before going back to rest.
    static void Shake(float duration, float amount);

    engine::Vector3 originalPosition() const { return _originalPos; }

    void Awake() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Routine ShakeRoutine(float duration, float amount);

    static inline engine::Ref<CameraShake> _instance;
    engine::Vector3 _originalPos;
    float _timeAtCurrentFrame = 0.0f;
    float _timeAtLastFrame = 0.0f;
    float _timeDelta = 0.0f;
};
