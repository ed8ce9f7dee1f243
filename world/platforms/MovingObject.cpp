/*
 * Carries an object from point to point, either at a steady speed or by a glide that eases towards
 * the target. Awake settles which object moves and refuses an unusable path, Start picks the first
 * target, and Update then runs one of the two movers each frame. Both movers hand over to
 * UpdateCurrentTarget on arrival, which either starts the next leg or ends the journey. Distances
 * are compared squared throughout, and positions of object and points are read in the same space,
 * local or world.
 */
#include "world/platforms/MovingObject.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/events/GameEvent.h"
#include "core/utils/Utils.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace {
// Both limits are compared with squared distances, so 0.05 units becomes 0.05 * 0.05 = 0.0025.
// Changing a limit means squaring the new distance.
constexpr float kArrivedSquared = 0.0025000002f;     // 0.05 units
constexpr float kGlideArrivedSquared = 0.010000001f; // 0.1 units
} // namespace

// Turns the offset from the pivot, then adds the pivot back. A point at (2,0,0) about a pivot at
// (1,0,0), turned 180 degrees around z, has its offset (1,0,0) become (-1,0,0) and lands at
// (0,0,0).
engine::Vector3 MovingObject::RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                                     engine::Quaternion rotation) {
    return pivot + rotation * (point - pivot);
}

void MovingObject::Awake() {
    _audioSource = GetComponent<engine::AudioSource>();
    if (!objectToMove) objectToMove = &gameObject();
    _objectToMoveTransform = &objectToMove->transform();
    // The mover heads for the second point first: a path needs two.
    int points = 0;
    // Counts only the references that are set. A list of three with one empty gives 2 against a
    // size of 3 and is refused, because PointPosition dereferences its entry without a check.
    for (const auto& point : movePoints) points += point ? 1 : 0;
    if (points >= 2 && points == static_cast<int>(movePoints.size())) return;
    engine::Log::Error("MovingObject on '" + gameObject().name() +
                       "': movePoints needs at least two points, all set; it stays still");
    // Start and Update both leave at once on this flag, so the target index is never used on a
    // list too short for it.
    _refused = true;
}

void MovingObject::Start() {
    if (_refused) return;
    // The target has to be known before SetJourneyLength, which measures from the current position
    // to it.
    _currentTarget = PointPosition(_currentTargetIndex);
    _totalMovePoints = static_cast<int>(movePoints.size());
    if (useSmoothing && !triggerOnCollision) SetJourneyLength();
}

void MovingObject::OnEnable() {
    // _playMovingSound turns true only once movement has begun, so the first enable does nothing
    // here. A later enable restarts the loop, which PlayMovingSound would not do because its flag
    // is already set.
    if (!triggerOnCollision && _playMovingSound && movingSound && movingSoundAudioSource) {
        movingSoundAudioSource->SetLoop(true);
        movingSound->Play(movingSoundAudioSource.Get());
    }
}

engine::Vector3 MovingObject::Position() const {
    return useLocalPosition ? _objectToMoveTransform->localPosition() : _objectToMoveTransform->position();
}

void MovingObject::SetPosition(engine::Vector3 at) {
    if (useLocalPosition)
        _objectToMoveTransform->SetLocalPosition(at);
    else
        _objectToMoveTransform->SetPosition(at);
}

// Uses the same space as Position and SetPosition; mixing local and world values would send the
// object to the wrong place. The index must lie within movePoints.
engine::Vector3 MovingObject::PointPosition(int index) const {
    const engine::Transform& point = *movePoints[static_cast<std::size_t>(index)];
    return useLocalPosition ? point.localPosition() : point.position();
}

// Marks the start of a glide leg: the clock and the length must be taken together, since
// SmoothObjectMovement sets the time since one against the other.
void MovingObject::SetJourneyLength() {
    startTime = engine::Time::time();
    journeyLength = Utils::GetDistanceBetweenTwoTargets(Position(), _currentTarget);
}

void MovingObject::Update() {
    if (_refused || stoppedAtDestination || !_objectToMoveTransform) return;
    if (triggerOnCollision && !hasCollided) return;
    if (!useSmoothing) {
        MoveObject();
        return;
    }
    // A triggered glide starts its clock on its first moving frame, not in Start. Otherwise a 5
    // second wait at speed 10 would already count as 50 covered and the object would jump to its
    // target.
    if (triggerOnCollision && !setInitialJourneyLength) {
        setInitialJourneyLength = true;
        SetJourneyLength();
    }
    SmoothObjectMovement();
}

void MovingObject::MoveObject() {
    PlayMovingSound();
    // The step is scaled by the frame time and MoveTowards does not overshoot, so the object
    // cannot swing back and forth around the target.
    SetPosition(engine::Vector3::MoveTowards(Position(), _currentTarget, moveSpeed * engine::Time::deltaTime()));
    if (Utils::GetDistanceBetweenTwoTargets(Position(), _currentTarget) < kArrivedSquared) UpdateCurrentTarget();
}

void MovingObject::SmoothObjectMovement() {
    PlayMovingSound();
    // The covered amount is set against a squared length. For points 4 units apart the length is
    // 16, so at speed 10 the fraction reaches 1 after 1.6 seconds, not 0.4.
    const float distCovered = (engine::Time::time() - startTime) * moveSpeed;
    // A journey of length 0 is already over (a division would give no number).
    const float fraction = journeyLength > 0.0f ? distCovered / journeyLength : 1.0f;
    // The blend starts from the current position, not from the leg's start, so the growing
    // fraction applies to an ever shorter rest. The object therefore gets within the arrival limit
    // before the fraction reaches 1.
    SetPosition(engine::Vector3::Lerp(Position(), _currentTarget, std::clamp(fraction, 0.0f, 1.0f)));
    if (Utils::GetDistanceBetweenTwoTargets(Position(), _currentTarget) < kGlideArrivedSquared && !switchingTargets) {
        switchingTargets = true;
        UpdateCurrentTarget();
    }
}

// Ends the journey or begins the next leg. With endAtDestination the first arrival ends it, so
// points after the second are not visited.
void MovingObject::UpdateCurrentTarget() {
    if (endAtDestination) {
        OnDestinationReached.Invoke();
        if (OnDestinationReachedEvent) OnDestinationReachedEvent->Raise();
        // Keeps Update from moving on and announcing the arrival again when the carried object is
        // a different one and this behaviour stays active.
        stoppedAtDestination = true;
        if (destinationReachedSound && _audioSource) {
            _audioSource->SetLoop(false);
            destinationReachedSound->Play(_audioSource.Get());
        }
        objectToMove->SetActive(false);
        return;
    }
    // Wraps to the first point after the last: three points are visited as 1, 2, 0, 1. The count
    // was taken in Start and is at least 2, so the remainder is defined.
    _currentTargetIndex = (_currentTargetIndex + 1) % _totalMovePoints;
    // The position is read once per leg, so a point that moves during the leg is not followed
    // until it is targeted again.
    _currentTarget = PointPosition(_currentTargetIndex);
    switchingTargets = false;
    SetJourneyLength();
}

// Called every moving frame, so the flag lets the loop start once instead of restarting each
// frame.
void MovingObject::PlayMovingSound() {
    if (_playMovingSound || !movingSound || !movingSoundAudioSource) return;
    _playMovingSound = true;
    movingSoundAudioSource->SetLoop(true);
    movingSound->Play(movingSoundAudioSource.Get());
}

// Releases the wait in Update for a triggered mover. Nothing here clears hasCollided, so one call
// is enough, while each further call raises the event again.
void MovingObject::TriggerCollision() {
    hasCollided = true;
    OnTriggerCollision.Invoke();
}

void MovingObject::Reflect(engine::TypeRegistry& registry) {
    registry.Add<MovingObject, engine::Behaviour>("MovingObject")
        .Field("objectToMove", &MovingObject::objectToMove)
        .Field("endAtDestination", &MovingObject::endAtDestination)
        .Field("movePoints", &MovingObject::movePoints)
        .Field("useSmoothing", &MovingObject::useSmoothing)
        .Field("useLocalPosition", &MovingObject::useLocalPosition)
        .Field("triggerOnCollision", &MovingObject::triggerOnCollision)
        .Field("moveSpeed", &MovingObject::moveSpeed)
        .Field("movingSoundAudioSource", &MovingObject::movingSoundAudioSource)
        .Field("movingSound", &MovingObject::movingSound)
        .Field("destinationReachedSound", &MovingObject::destinationReachedSound)
        .Field("OnDestinationReachedEvent", &MovingObject::OnDestinationReachedEvent)
        .Field("OnTriggerCollision", &MovingObject::OnTriggerCollision)
        .Field("OnDestinationReached", &MovingObject::OnDestinationReached)
        .Method("TriggerCollision", &MovingObject::TriggerCollision);
}
