/*
 * Eases an object's rotation each frame toward the angle that points at the target in the xy
 * plane, and leaves it alone while there is no target.
 */
#include "world/motion/RotateTowardsBehaviour.h"

#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "world/motion/MotionMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void RotateTowardsBehaviour::Update() {
    if (!target) return;
    engine::Vector3 toTarget = target->position() - transform().position();
    // atan2 measures from the positive x axis, so a target straight above gives 90; a
    // rotationModifier of 90 turns that into 0.
    float angle = std::atan2(toTarget.y, toTarget.x) * 180.0f / std::numbers::pi_v<float> - rotationModifier;
    // The limits apply after the modifier, and std::clamp needs minAngle not above maxAngle. With
    // 0 and 90, an angle of -170 becomes 0.
    angle = std::clamp(angle, static_cast<float>(minAngle), static_cast<float>(maxAngle));
    engine::Quaternion aim = engine::Quaternion::AngleAxis(angle, {0, 0, 1});
    transform().SetRotation(motion::Slerp(transform().rotation(), aim, engine::Time::deltaTime() * speed));
}

void RotateTowardsBehaviour::Reflect(engine::TypeRegistry& registry) {
    registry.Add<RotateTowardsBehaviour, engine::Behaviour>("RotateTowardsBehaviour")
        .Field("target", &RotateTowardsBehaviour::target)
        .Field("speed", &RotateTowardsBehaviour::speed)
        .Field("rotationModifier", &RotateTowardsBehaviour::rotationModifier)
        .Field("maxAngle", &RotateTowardsBehaviour::maxAngle)
        .Field("minAngle", &RotateTowardsBehaviour::minAngle);
}
