/*
 * Sets the local rotation from a sine of game time in the physics step. The angle depends on the
 * clock alone, so no error builds up between steps.
 */
#include "world/motion/PendulumBehavior.h"

#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "world/motion/MotionMath.h"

#include <cmath>
#include <numbers>

void PendulumBehavior::Start() {
    if (moveOnStart) _canMove = true;
}

void PendulumBehavior::FixedUpdate() {
    // With no frame time passing, the rotation is left as it is.
    if (!_canMove || engine::Time::deltaTime() <= 0.0f) return;
    // Swapping the ends mirrors the swing: a blend of 0.25 lies a quarter of the way from
    // endRotation.
    engine::Quaternion from = engine::Quaternion::Euler(reverse ? endRotation : startRotation);
    engine::Quaternion to = engine::Quaternion::Euler(reverse ? startRotation : endRotation);
    // At frequency 0.5 a full swing there and back takes 4 seconds.
    float lerp = (std::sin(engine::Time::time() * std::numbers::pi_v<float> * rotationFrequency) + 1.0f) * 0.5f;
    transform().SetLocalRotation(motion::Lerp(from, to, lerp));
}

void PendulumBehavior::Reflect(engine::TypeRegistry& registry) {
    registry.Add<PendulumBehavior, engine::Behaviour>("PendulumBehavior")
        .Field("moveOnStart", &PendulumBehavior::moveOnStart)
        .Field("reverse", &PendulumBehavior::reverse)
        .Field("startRotation", &PendulumBehavior::startRotation)
        .Field("endRotation", &PendulumBehavior::endRotation)
        .Field("rotationFrequency", &PendulumBehavior::rotationFrequency)
        .Method("TogglePendulum", &PendulumBehavior::TogglePendulum);
}
