#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
class TypeRegistry;
} // namespace engine
class SimpleAudioEvent;

enum class CircularDirection { Clockwise = 0, CounterClockwise = 1 };

// Carries objectToMove around a circle centred on this object; with reverseHalfway it swings
// back and forth over the upper or lower half instead.
class CircularMovement : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> objectToMove;
    bool reverseHalfway = false;
    CircularDirection circularDirection = CircularDirection::Clockwise;
    float startPosition = 0.0f; // radians
    float angularSpeed = 1.0f;  // radians per second
    float rotationRadius = 20.0f;
    engine::Ref<engine::AudioSource> movingSoundAudioSource;
    SimpleAudioEvent* movingSound = nullptr;

    float Angle() const { return _angle; }

    void Start() override;
    void Update() override;
    void OnEnable() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Place();

    float _angle = 0.0f;
    bool _flipDirection = false;
    bool _playMovingSound = false;
};
