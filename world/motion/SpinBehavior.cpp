/*
 * Adds a small z turn each frame, scaled by the frame time so that the turn per second does not
 * depend on the frame rate.
 */
#include "world/motion/SpinBehavior.h"

#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

void SpinBehavior::Update() { transform().Rotate({0.0f, 0.0f, speed * engine::Time::deltaTime()}); }

void SpinBehavior::Reflect(engine::TypeRegistry& registry) {
    registry.Add<SpinBehavior, engine::Behaviour>("SpinBehavior").Field("speed", &SpinBehavior::speed);
}
