/*
 * Slides a spike between where it stood at Start and a point retractAmount away. Update steps
 * towards the end that _isRetracting selects, and Arrive stops the spike there and flips the
 * selection. A stand-alone spike then counts _rest down and sets off again; any other waits for
 * StartMoving, so one call sends it out and the next, after arrival, brings it back.
 */
#include "world/groups/RetractableObject.h"

#include "core/audio/SimpleAudioEvent.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

namespace {
// Compared with a squared distance, so arrival means within about 0.001 units and needs no square
// root.
constexpr float kArrivedSquared = 1.0000001e-6f;

// Left with 10 gives (-10, 0, 0); a negative amount reverses the direction.
engine::Vector3 Offset(RetractDirection direction, float amount) {
    switch (direction) {
    case RetractDirection::Up:
        return {0.0f, amount, 0.0f};
    case RetractDirection::Down:
        return {0.0f, -amount, 0.0f};
    case RetractDirection::Left:
        return {-amount, 0.0f, 0.0f};
    case RetractDirection::Right:
        return {amount, 0.0f, 0.0f};
    }
    return {};
}
} // namespace

void RetractableObject::Start() {
    _startPosition = transform().position();
    const engine::Vector3 end = _startPosition + Offset(direction, retractAmount);
    // The end's z is 0 whatever the start's, so a spike placed at another depth also moves in z as
    // it slides.
    _endPosition = {end.x, end.y, 0.0f};
    if (standAlone) _canMove = true;
}

void RetractableObject::StartMoving() {
    _canMove = true;
    if (spikeAudioEvent && audioSource) spikeAudioEvent->Play(audioSource.Get());
}

void RetractableObject::Update() {
    // Counted before the _canMove check, so the frame that ends the rest already moves the spike.
    if (_rest >= 0.0f) {
        _rest -= engine::Time::deltaTime();
        if (_rest < 0.0f) _canMove = true;
    }
    if (!_canMove) return;
    const engine::Vector3 target = _isRetracting ? _startPosition : _endPosition;
    const engine::Vector3 at =
        engine::Vector3::MoveTowards(transform().position(), target, moveSpeed * engine::Time::deltaTime());
    transform().SetPosition(at);
    if ((at - target).sqrMagnitude() < kArrivedSquared) Arrive();
}

void RetractableObject::Arrive() {
    _canMove = false;
    _isRetracting = !_isRetracting;
    // retractTime must be 0 or more: a negative value reads as not resting, and the spike would
    // not set off again by itself.
    if (standAlone) _rest = retractTime; // a timer: a routine would allocate each rest
}

void RetractableObject::Reflect(engine::TypeRegistry& registry) {
    registry.Add<RetractableObject, engine::Behaviour>("RetractableObject")
        .Field("standAlone", &RetractableObject::standAlone)
        .Field("direction", &RetractableObject::direction)
        .Field("moveSpeed", &RetractableObject::moveSpeed)
        .Field("retractTime", &RetractableObject::retractTime)
        .Field("retractAmount", &RetractableObject::retractAmount)
        .Field("audioSource", &RetractableObject::audioSource)
        .Field("spikeAudioEvent", &RetractableObject::spikeAudioEvent)
        .Method("StartRetracting", &RetractableObject::StartRetracting);
}
