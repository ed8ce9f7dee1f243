#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class AudioSource;
class ParticleSystem;
class TypeRegistry;
} // namespace engine
class ShakeTransform;
class SimpleAudioEvent;

// A pad that launches whatever body lands on it straight up, with a sound, a shake and a burst of
// faster particles.
class JumpPad : public engine::Behaviour {
public:
    float _jumpForce = 2.0f;
    engine::Ref<ShakeTransform> _shakeTransform;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    float speedUpLength = 1.0f;
    float normalSpeed = 5.0f;
    float speedUpSpeed = 10.0f;
    engine::Ref<engine::AudioSource> _audioSource;
    SimpleAudioEvent* _jumpPadAudioEvent = nullptr;

    bool IsSpeedingUp() const { return _isSpeedingUp; }

    void Start() override { _jumpVector = {0.0f, _jumpForce}; }
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void SetParticleSpeed(float speed);

    engine::Vector2 _jumpVector;
    float _timer = 0.0f;
    bool _isSpeedingUp = false;
};
