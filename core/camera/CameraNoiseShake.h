#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class FollowCamera;
class TypeRegistry;
} // namespace engine

// Shakes the follow camera of its object through its noise for a time: the shake of explosions,
// weapons, hazards, bosses and deaths. One per scene, reached through the static operations.
class CameraNoiseShake : public engine::Behaviour {
public:
    // Null once its object is gone, so the static operations do nothing after a scene change.
    static CameraNoiseShake* instance() { return _instance.Get(); }

    static void ShakeCamera(float intesity, float frequency, float timer);
    // Amplitude and frequency only: lasts until StopCamera or until an earlier timer runs out.
    static void ShakeCameraPerFrame(float intesity, float frequency);
    // Amplitude 0; a running timer is left as it is.
    static void StopCamera();

    float shakeTimer() const { return _shakeTimer; }

    void Awake() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    static inline engine::Ref<CameraNoiseShake> _instance;
    engine::Ref<engine::FollowCamera> _vcam;
    float _shakeTimer = 0.0f;
};
