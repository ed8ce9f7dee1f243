#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class TypeRegistry;
}

// Watches for a wall ahead: a line cast each physics step from `sightStart` to `sightEnd` against
// the collision and wall layers. Reports once when a wall appears and once when it is gone.
class WallDecision : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> sightStart;
    engine::Ref<engine::Transform> sightEnd;
    std::string collisionLayerName;
    std::string wallsCollisionLayerName;
    std::string slopeCollisionLayerName; // not part of the mask
    bool wallCollision = false;
    engine::Event<bool> WallCollisionEvent;
    engine::Event<bool> WallCollisionExitEvent;
    int combinedMask = 0;
    bool wallHit = false;

    void Start() override;
    void FixedUpdate() override;

    static void Reflect(engine::TypeRegistry& registry);
};
