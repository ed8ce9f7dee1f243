#pragma once

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "hero/detectors/DetectorBox.h"

namespace engine {
class Collider2D;
class TypeRegistry;
} // namespace engine

// Ladder areas: whether the hero is in one (their trigger areas) and whether there is ladder
// above and below it. It sits on the object of the hero's collider, which gets the trigger calls.
class ClimbDetector : public engine::Behaviour {
public:
    engine::LayerMask climbingLayerMask;
    engine::Ref<engine::Collider2D> agentCollider;
    float boxAscendCastYOffset = 0.0f;
    float boxAscendCastXOffset = -0.1f;
    float boxAscendCastWidth = 1.0f;
    float boxAscendCastHeight = 1.0f;
    engine::Color gizmoAscendColor;
    float boxCastYOffset = 0.0f;
    float boxCastXOffset = -0.1f;
    float boxCastWidth = 1.0f;
    float boxCastHeight = 1.0f;
    engine::Color gizmoColor;

    bool CanClimb() const { return _canClimb; }
    void SetCanClimb(bool value) { _canClimb = value; }
    bool CanAscend() const { return _canAscend; }
    void SetCanAscend(bool value) { _canAscend = value; }
    bool CanDescend() const { return _canDescend; }
    void SetCanDescend(bool value) { _canDescend = value; }

    void CheckCanAscend();
    void CheckCanDescend();

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    static void Reflect(engine::TypeRegistry& registry);

private:
    // Found and touching: true; found, not touching: kept; nothing: false.
    void Check(float x, float y, float width, float height, DetectorBuffer& buffer, bool& flag);
    bool OnLadderLayer(const engine::Collider2D& collider) const;

    bool _canClimb = false;
    bool _canAscend = false;
    bool _canDescend = false;
    DetectorBuffer _raycastHitAscend;
    DetectorBuffer _raycastHitDescend;
};
