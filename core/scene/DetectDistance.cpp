/*
 * Compares the distance between this object and its target with two ranges once per frame and
 * leaves the answers in two flags for others to read.
 */
#include "core/scene/DetectDistance.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"

#include <cmath>

void DetectDistance::Update() {
    // While detection is off or the target is gone, both flags keep their last values; they do not
    // fall back to false.
    if (!detectDistance || !target) return;
    engine::Vector3 d = target->transform().position() - transform().position();
    float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // The tests are strict and independent. With the default ranges of 100 and 50, a distance of
    // 70 is in range but not reached, and exactly 50 is not reached either.
    targetInRange = distance < distanceRange;
    targetReached = distance < targetRange;
}

void DetectDistance::Reflect(engine::TypeRegistry& registry) {
    registry.Add<DetectDistance, engine::Behaviour>("DetectDistance")
        .Field("detectDistance", &DetectDistance::detectDistance)
        .Field("showRaycast", &DetectDistance::showRaycast)
        .Field("raycastType", &DetectDistance::raycastType)
        .Field("target", &DetectDistance::target)
        .Field("distanceRange", &DetectDistance::distanceRange)
        .Field("targetRange", &DetectDistance::targetRange)
        .Field("targetInRange", &DetectDistance::targetInRange)
        .Field("targetReached", &DetectDistance::targetReached);
}
