#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "hero/detectors/DetectorBox.h"

namespace engine {
class TypeRegistry;
}

class Agent;

// Contact on the hero's left and right, telling pushable objects and walls apart. The boxes sit
// at world-axis offsets from the detector and do not turn with the hero.
class SideDetectors : public engine::Behaviour {
public:
    engine::LayerMask layerMask;
    engine::Vector2 leftBoxPosition;
    engine::Vector2 rightBoxPosition;
    bool isHittingObject = false;
    bool isHittingLeftObject = false;
    bool isHittingRightObject = false;
    bool onPushable = false;
    bool onWall = false;
    float boxCastWidth = 1.0f;
    float boxCastHeight = 1.0f;
    engine::Color gizmoColor;
    engine::Ref<Agent> agent;

    void CheckSideCollisions();

    void Awake() override;
    void Start() override;
    static void Reflect(engine::TypeRegistry& registry);

private:
    bool CheckSide(engine::Vector2 offset, DetectorBuffer& buffer);

    DetectorBuffer _leftColliders;
    DetectorBuffer _rightColliders;
    int _pushablesLayer = -1;
    int _solidLayer = -1;
    int _ceilingLayer = -1;
};
