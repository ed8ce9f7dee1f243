/*
 * Takes a dust object from the shared pool, by the name in the agent data, and sets it down on the
 * side away from the target's facing. The facing and the scale come from the target, but the
 * position is measured from this object's own transform. Start makes both the same when no target
 * is set.
 */
#include "hero/animation/AgentAnimationEffects.h"

#include "core/data/AgentDataSO.h"
#include "core/pools/Pool.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"

void AgentAnimationEffects::Start() {
    if (!targetTransform) targetTransform = &transform();
}

void AgentAnimationEffects::CreateRunTrail() {
    if (!agentData || agentData->walkDustPrefabName.empty()) return;
    Pool* pool = Pool::singleton.Get();
    engine::GameObject* dust = pool ? pool->Get(agentData->walkDustPrefabName) : nullptr;
    if (!dust) return;
    _dustTrail = dust;
    const engine::Transform& target = targetTransform ? *targetTransform : transform();
    // Behind the hero: to its left when it faces right.
    _directionX = target.localScale().x > 0 ? -runTrailPositionOffset.x : runTrailPositionOffset.x;
    const engine::Vector3 at = transform().position();
    // With this object at x 10 and an offset of x 2, the dust lands at x 8 for a positive target
    // scale, and at x 12 for a negative or zero one.
    _runTrailVector = {at.x + _directionX, at.y + runTrailPositionOffset.y};
    dust->transform().SetPosition({_runTrailVector.x, _runTrailVector.y, 0.0f});
    dust->transform().SetLocalScale(target.localScale());
}

void AgentAnimationEffects::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AgentAnimationEffects, engine::Behaviour>("AgentAnimationEffects")
        .Field("targetTransform", &AgentAnimationEffects::targetTransform)
        .Field("agentData", &AgentAnimationEffects::agentData)
        .Field("runTrailPositionOffset", &AgentAnimationEffects::runTrailPositionOffset)
        .Method("CreateRunTrail", &AgentAnimationEffects::CreateRunTrail);
}
