#pragma once

#include "enemies/ai/AIAbstractData.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class TypeRegistry;
}

// What the distance decisions share: the always-true switch, the facing taken from a parent's x
// scale, the box ahead of the enemy mirrored with that facing, and the blackboard's spotted flag.
class ZoneDecision : public AIDecision {
public:
    bool autoPlay = false;
    engine::Ref<engine::Transform> parentTransform; // its x scale gives the facing; defaults to own
    bool inDistance = false;
    engine::LayerMask layerMask;
    engine::Vector2 boxPosition;
    bool isColliding = false;
    float boxCastWidth = 1.0f;
    float boxCastHeight = 1.0f;
    engine::Color gizmoColorNotHitting{1, 0, 0, 1};
    engine::Color gizmoColorIsHitting{0, 1, 0, 1};

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeRegistry& registry);

protected:
    engine::Transform& Own() { return _transform ? *_transform : transform(); }
    // +1 facing right, -1 left.
    float Facing();
    // The centre of the box ahead of the enemy.
    engine::Vector2 BoxCentre();
    // Writes the spotted flag to the blackboard and returns it.
    bool Report(bool spotted);

    engine::Ref<engine::Transform> _transform;
    bool _targetSpotted = false;
};
