/*
 * Sets the z angle each frame to a sine wave around a tilt angle. The wave is computed from the
 * game time and not added up, so switching off and on again rejoins it at the current time, and
 * any x or y rotation is overwritten.
 */
#include "world/motion/RotateEffect.h"

#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "hero/Agent.h"

#include <cmath>

void RotateEffect::Start() { _canRotate = rotateOnStart; }

void RotateEffect::Update() {
    if (!_canRotate) return;
    // With the defaults (amount 10, speed 2, angle 45) z swings between 35 and 55, one cycle in
    // about 3.14 s.
    float rotation = rotateAmount * std::sin(engine::Time::time() * rotateSpeed);
    transform().SetEulerAngles({0.0f, 0.0f, rotationAngle + rotation});
}

void RotateEffect::ToggleRotation(bool val) {
    _canRotate = val;
    if (!val) transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
}

void RotateEffect::SwitchRotationDirection(int dir) {
    // Shows at the next Update that runs; two positive calls cancel out.
    if (dir > 0) rotationAngle = -rotationAngle;
}

void RotateEffect::Reflect(engine::TypeRegistry& registry) {
    registry.Add<RotateEffect, engine::Behaviour>("RotateEffect")
        .Field("agent", &RotateEffect::agent)
        .Field("rotateOnStart", &RotateEffect::rotateOnStart)
        .Field("rotateAmount", &RotateEffect::rotateAmount)
        .Field("rotateSpeed", &RotateEffect::rotateSpeed)
        .Field("rotationAngle", &RotateEffect::rotationAngle)
        .Method("ToggleRotation", &RotateEffect::ToggleRotation)
        .Method("SwitchRotationDirection", &RotateEffect::SwitchRotationDirection);
}
