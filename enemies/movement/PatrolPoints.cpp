/*
 * Offers the point check, facing, animation state and body stop as free functions that hold no
 * patrol state; callers pass in what each one works on. A null sprite is skipped when flipping,
 * and a null animator or body makes its call do nothing.
 */
#include "enemies/movement/PatrolPoints.h"

#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace patrol {

bool CheckPoints(const engine::Behaviour& owner, const std::vector<engine::Ref<engine::Transform>>& points) {
    // Counting the set entries lets one comparison catch a missing point anywhere: three entries
    // with one unset give 2 against 3, and the check fails.
    std::size_t present = 0;
    for (const auto& point : points) present += point ? 1 : 0;
    if (points.size() >= 2 && present == points.size()) return true;
    owner.runtime().log.Write(engine::LogLevel::Warning,
                              owner.type() ? owner.type()->name + " on '" + owner.gameObject().name() +
                                                 "': a patrol needs at least two points, all set; it stays put"
                                           : "a patrol needs at least two points");
    return false;
}

void Face(engine::Transform& own, engine::SpriteRenderer* sprite, bool flipSprite, engine::Vector3 target) {
    bool left = target.x < own.position().x;
    if (flipSprite) {
        if (sprite) sprite->flipX = left;
        return;
    }
    engine::Vector3 scale = own.localScale();
    scale.x = left ? -1.0f : 1.0f;
    own.SetLocalScale(scale);
}

void SetAnimState(engine::Animator* animator, int state) {
    static const std::string name = "AnimState";
    if (animator) animator->SetInteger(name, state);
}

void StopBody(engine::Rigidbody2D* body) {
    if (body) body->SetVelocity({});
}

} // namespace patrol
