/*
 * Turns an object about its own position each frame, by an angle scaled by the frame time; the
 * direction decides only the sign of the axis.
 */
#include "world/motion/SpinningMovement.h"

#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "world/motion/MotionMath.h"

void SpinningMovement::Update() {
    // Any value other than Right turns about positive z.
    engine::Vector3 axis = direction == Directions::Right ? engine::Vector3{0, 0, -1} : engine::Vector3{0, 0, 1};
    motion::RotateAround(transform(), transform().position(), axis, rotationSpeed * engine::Time::deltaTime());
}

void SpinningMovement::Reflect(engine::TypeRegistry& registry) {
    registry.Add<SpinningMovement, engine::Behaviour>("SpinningMovement")
        .Field("rotationSpeed", &SpinningMovement::rotationSpeed)
        .Field("direction", &SpinningMovement::direction);
}
