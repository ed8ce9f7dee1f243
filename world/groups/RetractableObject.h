#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class AudioSource;
class TypeRegistry;
} // namespace engine
class SimpleAudioEvent;

enum class RetractDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

// A spike that slides out by an amount and back; a stand-alone one rests at each end and goes again.
class RetractableObject : public engine::Behaviour {
public:
    bool standAlone = true;
    RetractDirection direction = RetractDirection::Up;
    float moveSpeed = 3.0f;
    float retractTime = 2.0f;
    float retractAmount = 10.0f;
    engine::Ref<engine::AudioSource> audioSource;
    SimpleAudioEvent* spikeAudioEvent = nullptr;

    void StartMoving();
    void StartRetracting() { _canMove = false; }
    bool canMove() const { return _canMove; }

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Arrive();

    bool _canMove = false;
    bool _isRetracting = false;
    engine::Vector3 _startPosition;
    engine::Vector3 _endPosition;
    float _rest = -1.0f; // seconds left to rest at an end; below 0 when not resting
};
