/*
 * Runs a contact attack as a strike followed by a timed recovery. Strike deals its damage at once
 * and sets the end time; Update watches the clock and raises OnStrikeEnd. A miss goes through the
 * same recovery, so the end is reported either way.
 */
#include "enemies/body/EnemyContactStrike.h"

#include "core/interfaces/IHittable.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

void EnemyContactStrike::Strike(engine::Transform* target) {
    if (_striking) return;
    _striking = true;
    if (target && (target->position() - transform().position()).magnitude() <= reach) {
        // Climbs from the target to its parents and stops at the first IHittable, even an
        // invincible one.
        for (engine::Transform* t = target; t; t = t->parent()) {
            if (auto* hittable = t->gameObject().GetComponent<IHittable>()) {
                // Pushes away from the striker: a target to the left gets {-4, 6} with the default
                // velocity.
                float side = target->position().x < transform().position().x ? -1.0f : 1.0f;
                if (!hittable->IsInvincible())
                    hittable->GetHit(&gameObject(), damage, {side * knockBackVelocity.x, knockBackVelocity.y});
                break;
            }
        }
    }
    // A timer rather than a routine: strikes come often and must not touch the heap.
    _recovered = engine::Time::time() + recovery;
}

void EnemyContactStrike::Update() {
    if (!_striking || engine::Time::time() < _recovered) return;
    // Cleared before the event, so a listener may strike again at once.
    _striking = false;
    OnStrikeEnd.Invoke();
}

void EnemyContactStrike::Reflect(engine::TypeRegistry& registry) {
    registry.Add<EnemyContactStrike, engine::Behaviour>("EnemyContactStrike")
        .Field("reach", &EnemyContactStrike::reach)
        .Field("recovery", &EnemyContactStrike::recovery)
        .Field("damage", &EnemyContactStrike::damage)
        .Field("knockBackVelocity", &EnemyContactStrike::knockBackVelocity)
        .Field("OnStrikeEnd", &EnemyContactStrike::OnStrikeEnd)
        .Method("Strike", &EnemyContactStrike::Strike);
}
