/*
 * Watches a box at the hero's feet and plays a splash on the step they first touch water.
 * CheckColliders keeps the _doSplash latch and picks the effect, and PlayParticleSplash fetches it
 * from the pool, places it and raises the event.
 */
#include "hero/detectors/WaterDetector.h"

#include "core/pools/Pool.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflection/TypeBuilder.h"

void WaterDetector::CheckColliders() {
    const engine::Vector2 centre =
        BoundsCentre(agentCollider.Get()) + engine::Vector2{feetCastXOffset, feetCastYOffset};
    engine::Collider2D* found = OverlapFirst(centre, {feetCastWidth, feetCastHeight}, waterLayerMask, _colliders);
    if (!found) {
        // Leaving the water rearms the splash.
        _doSplash = false;
        return;
    }
    // Ten steps in water give one splash. Crossing from water straight into a swamp gives no
    // second one, because the latch is released only by a check that finds nothing.
    if (_doSplash) return;
    _doSplash = true;
    PlayParticleSplash(found->CompareTag(swampPitTagName) ? swampImpactPrefabName : waterImpactPrefabName);
}

void WaterDetector::PlayParticleSplash(const std::string& prefabName) {
    // Without a water splash there is no splash at all, swamps included.
    if (waterImpactPrefabName.empty()) return;
    Pool* pool = Pool::singleton.Get();
    engine::GameObject* splash = pool ? pool->Get(prefabName) : nullptr;
    if (splash) {
        const engine::Vector2 centre = BoundsCentre(agentCollider.Get());
        // The same point the box was centred on, with z fixed at 0.
        splash->transform().SetPosition({centre.x + feetCastXOffset, centre.y + feetCastYOffset, 0.0f});
    }
    // Raised even when the pool is absent or returns nothing, so listeners do not depend on the
    // effect.
    OnSplashEvent.Invoke();
}

void WaterDetector::Reflect(engine::TypeRegistry& registry) {
    registry.Add<WaterDetector, engine::Behaviour>("WaterDetector")
        .Field("waterLayerMask", &WaterDetector::waterLayerMask)
        .Field("swampPitTagName", &WaterDetector::swampPitTagName)
        .Field("waterImpactPrefabName", &WaterDetector::waterImpactPrefabName)
        .Field("swampImpactPrefabName", &WaterDetector::swampImpactPrefabName)
        .Field("agentCollider", &WaterDetector::agentCollider)
        .Field("feetCastXOffset", &WaterDetector::feetCastXOffset)
        .Field("feetCastYOffset", &WaterDetector::feetCastYOffset)
        .Field("feetCastWidth", &WaterDetector::feetCastWidth)
        .Field("feetCastHeight", &WaterDetector::feetCastHeight)
        .Field("gizmoFootColor", &WaterDetector::gizmoFootColor)
        .Field("OnSplashEvent", &WaterDetector::OnSplashEvent);
}
