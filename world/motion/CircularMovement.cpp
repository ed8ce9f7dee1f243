/*
 * Keeps an angle in radians and turns it into a position on a circle around this object's
 * transform. Update advances the angle by the frame's step, then Place writes the position.
 * OnEnable clears the sound flag, so Update starts the loop again.
 */
#include "world/motion/CircularMovement.h"

#include "core/audio/SimpleAudioEvent.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

#include <cmath>

void CircularMovement::Start() {
    // At zero or below, the angle stays 0 and the object is not placed until the first Update.
    if (startPosition <= 0.0f) return;
    _angle = startPosition;
    Place();
}

void CircularMovement::OnEnable() {
    if (_playMovingSound) _playMovingSound = false; // started again on the next frame
}

void CircularMovement::Update() {
    if (!_playMovingSound && movingSoundAudioSource && movingSound) {
        _playMovingSound = true;
        movingSound->Play(movingSoundAudioSource.Get());
        movingSoundAudioSource->SetLoop(true);
    }
    if (reverseHalfway) {
        // The absolute value serves both directions, since a clockwise swing runs through negative
        // angles. Between the two limits the flag keeps its value, so the swing carries on the way
        // it was going.
        if (std::abs(_angle) > 3.14f)
            _flipDirection = true;
        else if (std::abs(_angle) <= 0.01f)
            _flipDirection = false;
    }
    float step = angularSpeed * engine::Time::deltaTime();
    bool increase = circularDirection == CircularDirection::CounterClockwise;
    if (_flipDirection) increase = !increase;
    _angle += increase ? step : -step;
    Place();
}

void CircularMovement::Place() {
    if (!objectToMove) return;
    // The centre is read at each placement, so the circle moves with this object. With radius 20,
    // angle 0 lies 20 to the right of it.
    engine::Vector3 centre = transform().position();
    objectToMove->transform().SetPosition(
        {centre.x + std::cos(_angle) * rotationRadius, centre.y + std::sin(_angle) * rotationRadius, 0.0f});
}

void CircularMovement::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CircularMovement, engine::Behaviour>("CircularMovement")
        .Field("objectToMove", &CircularMovement::objectToMove)
        .Field("reverseHalfway", &CircularMovement::reverseHalfway)
        .Field("circularDirection", &CircularMovement::circularDirection)
        .Field("startPosition", &CircularMovement::startPosition)
        .Field("angularSpeed", &CircularMovement::angularSpeed)
        .Field("rotationRadius", &CircularMovement::rotationRadius)
        .Field("movingSoundAudioSource", &CircularMovement::movingSoundAudioSource)
        .Field("movingSound", &CircularMovement::movingSound);
}
