#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Transform;
class TypeRegistry;
} // namespace engine

class AgentDataSO;

// The dust trail behind the running hero, taken from the pool by the run clip's event.
class AgentAnimationEffects : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> targetTransform;
    AgentDataSO* agentData = nullptr;
    engine::Vector2 runTrailPositionOffset;

    void CreateRunTrail();

    void Start() override;
    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Vector2 _runTrailVector;
    float _directionX = 0.0f;
    engine::Ref<engine::GameObject> _dustTrail;
};
