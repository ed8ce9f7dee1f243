#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class TypeRegistry;
} // namespace engine

class AIActionData;
class AIMovementData;
class EnemyAIBrain;

// The object that owns the brain a state, action or decision belongs to: the nearest ancestor
// (or the object itself) with an EnemyAIBrain, else the root. Enemies grouped under a container
// so keep their own blackboards.
engine::GameObject& BrainOwnerOf(const engine::GameObject& object);

// What every action and decision reaches: the enemy's blackboard, its brain and its body.
class AIAbstractData : public engine::Behaviour {
public:
    engine::Ref<AIActionData> aiActionData;
    engine::Ref<AIMovementData> aiMovementData;
    engine::Ref<EnemyAIBrain> enemyBrain;
    engine::Ref<engine::Rigidbody2D> rb2d;

    void Awake() override;

    static void Reflect(engine::TypeRegistry& registry);

protected:
    // The brain's target, or null when it has none.
    engine::Transform* TargetTransform() const;
};

// One step of a state, run every brain tick.
class AIAction : public AIAbstractData {
public:
    virtual void TakeAction() = 0;
    static void Reflect(engine::TypeRegistry& registry);
};

// One condition of a transition.
class AIDecision : public AIAbstractData {
public:
    virtual bool MakeADecision() = 0;
    static void Reflect(engine::TypeRegistry& registry);
};
