#pragma once

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/physics/RaycastHit2D.h"
#include "hero/weapons/WeaponData.h"

#include <array>
#include <string_view>

namespace engine {
class Collider2D;
}

namespace WeaponSystem {

// A weapon that strikes with a circle cast in front of the hero: the first target in the circle
// is guarded against, hit and knocked back; breakables take every target in the circle.
class MeleeWeaponData : public WeaponData {
public:
    bool CanBeUsed(bool isGrounded) const override { return isGrounded; }
    void ResetAttackGizmo() override;
    void PerformAttack(Agent* agent, engine::LayerMask hittableMask, engine::Vector3 direction, float transformYOffset,
                       int attackIteration) override;

    // The circle of the last strike, for the editor aid: red when idle, green during an attack.
    engine::Color gizmoColor() const { return _gizmoColor; }
    engine::Collider2D* lastHit() const { return _lastHit.Get(); }

    static void Reflect(engine::TypeRegistry& registry);

private:
    void HitTarget(Agent& agent, engine::Collider2D& target, float transformYOffset);
    void MultiHitAttack(Agent& agent, engine::LayerMask hittableMask, engine::Vector2 origin, float radius,
                        engine::Vector2 direction, float distance, float transformYOffset);
    void PerformWeaponFeedback(Agent& agent, std::string_view soundType, float transformYOffset);

    std::array<engine::RaycastHit2D, 6> _results{};
    engine::Ref<engine::Collider2D> _lastHit;
    int _comboIndex = 0;
    engine::Color _gizmoColor{1, 0, 0, 1};
};

} // namespace WeaponSystem
