#pragma once

#include "core/interfaces/IMoveable.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class AudioSource;
class Transform;
class TypeRegistry;
} // namespace engine
class GameEvent;
class SimpleAudioEvent;

// Carries an object along a list of points, at a constant speed or gliding to each, endlessly or
// once; a triggered one waits for the hero to land on it.
class MovingObject : public engine::Behaviour, public IMoveable {
public:
    engine::Ref<engine::GameObject> objectToMove; // this object when not set
    bool endAtDestination = false;
    std::vector<engine::Ref<engine::Transform>> movePoints;
    bool useSmoothing = false;
    bool useLocalPosition = false;
    bool triggerOnCollision = false;
    float moveSpeed = 10.0f;
    engine::Ref<engine::AudioSource> movingSoundAudioSource;
    SimpleAudioEvent* movingSound = nullptr;
    SimpleAudioEvent* destinationReachedSound = nullptr;
    GameEvent* OnDestinationReachedEvent = nullptr;
    engine::Event<> OnTriggerCollision;
    engine::Event<> OnDestinationReached;

    float startTime = 0.0f;
    float journeyLength = 0.0f; // a squared distance, as the glide divides by it
    bool switchingTargets = false;
    bool setInitialJourneyLength = false;
    bool hasCollided = false;
    bool stoppedAtDestination = false;

    static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                                  engine::Quaternion rotation);

    void TriggerCollision() override;
    int currentTargetIndex() const { return _currentTargetIndex; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Vector3 Position() const;
    void SetPosition(engine::Vector3 at);
    engine::Vector3 PointPosition(int index) const;
    void SetJourneyLength();
    void MoveObject();
    void SmoothObjectMovement();
    void UpdateCurrentTarget();
    void PlayMovingSound();

    engine::Vector3 _currentTarget;
    int _currentTargetIndex = 1; // the second point first
    int _totalMovePoints = 0;
    engine::Ref<engine::AudioSource> _audioSource;
    bool _playMovingSound = false;
    engine::Ref<engine::Transform> _objectToMoveTransform;
    bool _refused = false;
};
