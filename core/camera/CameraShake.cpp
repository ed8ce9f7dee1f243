/*
 * Moves the object to random points around a rest position until the duration is used up, then
 * puts it back. Shake stores the rest position and starts the routine; Update measures the game
 * time between frames, which the routine takes off its duration at each step.
 */
#include "core/camera/CameraShake.h"

#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace {
// The shake steps once per frame of moving game time; while the game is paused it stands still.
engine::WaitUntil GameTimeMovesOn() {
    float start = engine::Time::time();
    return engine::WaitUntil{[start] { return engine::Time::time() > start; }};
}

engine::Vector3 InsideUnitSphere() {
    // Draws from the cube around the sphere and rejects the corners, which keeps the points evenly
    // spread: (0.9, 0.9, 0) gives 1.62 and is drawn again.
    while (true) {
        engine::Vector3 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                          engine::Random::Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}
} // namespace

void CameraShake::Awake() { _instance = this; }

void CameraShake::Update() {
    _timeAtCurrentFrame = engine::Time::time();
    _timeDelta = _timeAtCurrentFrame - _timeAtLastFrame;
    _timeAtLastFrame = _timeAtCurrentFrame;
}

void CameraShake::Shake(float duration, float amount) {
    CameraShake* self = instance();
    if (!self) return;
    self->_originalPos = self->transform().localPosition();
    // The old routine has to end first, or both would set the local position.
    self->StopAllRoutines();
    self->StartRoutine(self->ShakeRoutine(duration, amount), "Shake");
}

engine::Routine CameraShake::ShakeRoutine(float duration, float amount) {
    while (duration > 0.0f) {
        transform().SetLocalPosition(_originalPos + InsideUnitSphere() * amount);
        duration -= _timeDelta;
        co_await GameTimeMovesOn();
    }
    transform().SetLocalPosition(_originalPos);
}

void CameraShake::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CameraShake, engine::Behaviour>("CameraShake");
}
