#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class TypeRegistry;
}

// Watches for a gap ahead: a line cast each physics step from `sightStart` to `sightEnd` against
// the named layers. Reports the edge once when the ground ends and once when it comes back.
class GroundDecision : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> sightStart;
    engine::Ref<engine::Transform> sightEnd;
    std::string collisionLayerName;
    std::string oneWayCollisionLayerName;
    std::string oneWayCollisionBlockLayerName;
    std::string slopeCollisionLayerName;
    bool groundCollision = false;
    engine::Event<bool> GroundCollisionEvent;
    engine::Event<bool> GapExitEvent;
    int combinedMask = 0;
    bool gapEntered = false;

    void Start() override;
    void FixedUpdate() override;

    static void Reflect(engine::TypeRegistry& registry);
};
