/*
 * Declares a component that waves along one axis and may drift along the other. Its settings are
 * public so that Reflect can register them by member pointer, while the phase and the on/off flag
 * stay private.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
class TypeRegistry;
} // namespace engine
class TrailEffect;

// The axis the wave runs on; the drift takes the other one.
enum class WaveMovementDirection { horizontal = 0, vertical = 1 };

// Waves its object about a base each physics step; the phase and the drift advance per step.
class WaveMovement : public engine::Behaviour {
public:
    bool playOnStart = false;
    bool disableEventCall = false;
    bool randomWaveMotion = false;
    engine::Ref<TrailEffect> trailEffect;
    engine::Ref<engine::Transform> _parentTransform;
    WaveMovementDirection waveDirection = WaveMovementDirection::horizontal;
    // Overwritten in Start when randomWaveMotion is set.
    float maxWave = 10.0f;
    float randomMinWave = 1.0f;
    float randomMaxWave = 2.0f;
    bool moveObject = false;
    bool randomMovementSpeed = false;
    float moveSpeed = 0.0f;
    float randomMinSpeed = 0.5f;
    float randomMaxSpeed = 1.0f;
    // Only one part is used: x with a vertical wave, y with a horizontal one.
    engine::Vector2 moveDirection;

    void PlayWaveMovement(bool value);

    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    bool _canMove = false;
    float _waveNum = 0.0f;
};
