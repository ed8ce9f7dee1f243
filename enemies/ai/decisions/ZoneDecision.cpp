/*
 * Supplies the geometry and reporting that the derived decisions build their tests on. Facing
 * feeds the box centre, and Report ends each test by storing the answer for both the decision and
 * the blackboard.
 */
#include "enemies/ai/decisions/ZoneDecision.h"

#include "enemies/ai/AIBlackboard.h"
#include "engine/reflection/TypeBuilder.h"

void ZoneDecision::Awake() {
    AIDecision::Awake();
    _transform = &transform();
}

void ZoneDecision::Start() {
    // A parent assigned in the scene is kept; the own transform is only the fallback.
    if (!parentTransform) parentTransform = &transform();
}

float ZoneDecision::Facing() {
    engine::Transform& facing = parentTransform ? *parentTransform : Own();
    // A scale of exactly 0 counts as left, so the result is never 0 and an offset can't collapse.
    return facing.localScale().x > 0.0f ? 1.0f : -1.0f;
}

engine::Vector2 ZoneDecision::BoxCentre() {
    // At (10, 2) with boxPosition (3, 1), the centre is (13, 3) facing right and (7, 3) facing
    // left.
    return Own().position().xy() + engine::Vector2{Facing() * boxPosition.x, boxPosition.y};
}

bool ZoneDecision::Report(bool spotted) {
    _targetSpotted = spotted;
    if (aiActionData) aiActionData->TargetSpotted = spotted;
    return spotted;
}

void ZoneDecision::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ZoneDecision, AIDecision>("ZoneDecision")
        .Field("autoPlay", &ZoneDecision::autoPlay)
        .Field("parentTransform", &ZoneDecision::parentTransform)
        .Field("inDistance", &ZoneDecision::inDistance)
        .Field("layerMask", &ZoneDecision::layerMask)
        .Field("boxPosition", &ZoneDecision::boxPosition)
        .Field("isColliding", &ZoneDecision::isColliding)
        .Field("boxCastWidth", &ZoneDecision::boxCastWidth)
        .Field("boxCastHeight", &ZoneDecision::boxCastHeight)
        .Field("gizmoColorNotHitting", &ZoneDecision::gizmoColorNotHitting)
        .Field("gizmoColorIsHitting", &ZoneDecision::gizmoColorIsHitting);
}
