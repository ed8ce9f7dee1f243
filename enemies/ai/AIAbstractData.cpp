/*
 * Ties actions and decisions to their enemy: Awake climbs to the brain's owner and keeps links to
 * the blackboards, brain and body found there. The target is not kept but read through the brain
 * on each call, so a changed target is seen at once.
 */
#include "enemies/ai/AIAbstractData.h"
#include "enemies/ai/AIState.h"

#include "enemies/ai/AIBlackboard.h"
#include "enemies/ai/EnemyAIBrain.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"

engine::GameObject& BrainOwnerOf(const engine::GameObject& object) {
    for (engine::Transform* t = &object.transform(); t; t = t->parent()) {
        if (t->gameObject().GetComponent<EnemyAIBrain>()) return t->gameObject();
    }
    // No brain was found on the way up, so enemyBrain stays null after Awake; TargetTransform
    // checks for that.
    return object.transform().root()->gameObject();
}

void AIAbstractData::Awake() {
    engine::GameObject& owner = BrainOwnerOf(gameObject());
    aiActionData = owner.GetComponentInChildren<AIActionData>(true);
    aiMovementData = owner.GetComponentInChildren<AIMovementData>(true);
    enemyBrain = owner.GetComponent<EnemyAIBrain>();
    rb2d = owner.GetComponent<engine::Rigidbody2D>();
}

engine::Transform* AIAbstractData::TargetTransform() const {
    if (!enemyBrain || !enemyBrain->Target) return nullptr;
    return &enemyBrain->Target->transform();
}

void AIAbstractData::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AIAbstractData, engine::Behaviour>("AIAbstractData");
}

void AIAction::Reflect(engine::TypeRegistry& registry) { registry.Add<AIAction, AIAbstractData>("AIAction"); }

void AIDecision::Reflect(engine::TypeRegistry& registry) { registry.Add<AIDecision, AIAbstractData>("AIDecision"); }
