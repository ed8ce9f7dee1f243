/*
 * Declares a detector that runs its own check in FixedUpdate and needs no outside caller. Its
 * latch separates entering water from standing in it.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "hero/detectors/DetectorBox.h"

#include <string>

namespace engine {
class Collider2D;
class TypeRegistry;
} // namespace engine

// A splash where the hero's feet enter water (or a swamp), once per entry.
class WaterDetector : public engine::Behaviour {
public:
    engine::LayerMask waterLayerMask;
    // Colliders with this tag use the swamp effect; whatever else the mask finds uses the water
    // one.
    std::string swampPitTagName = "SwampPit";
    std::string waterImpactPrefabName;
    std::string swampImpactPrefabName;
    // Nothing in this class looks the collider up, so it has to be assigned from outside.
    engine::Ref<engine::Collider2D> agentCollider;
    float feetCastXOffset = 0.0f;
    float feetCastYOffset = 0.0f;
    float feetCastWidth = 1.0f;
    float feetCastHeight = 1.0f;
    engine::Color gizmoFootColor;
    engine::Event<> OnSplashEvent;

    void CheckColliders();
    void PlayParticleSplash(const std::string& prefabName);

    void FixedUpdate() override { CheckColliders(); }
    static void Reflect(engine::TypeRegistry& registry);

private:
    DetectorBuffer _colliders;
    bool _doSplash = false;
};
