/*
 * Carries out one melee strike from cast to feedback. PerformAttack picks a reach from the hero's
 * state, casts a circle from the weapon holder and looks at the first collider found. An ordinary
 * target goes straight to HitTarget, while a breakable one leads to a second, wider query whose
 * results each go through HitTarget. There a raised guard ends the strike; otherwise damage,
 * feedback and knock-back follow. The combo step, the colour and the last target stay in the
 * weapon object between strikes.
 */
#include "hero/weapons/MeleeWeaponData.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/camera/CameraNoiseShake.h"
#include "core/interfaces/IGuardable.h"
#include "core/interfaces/IHittable.h"
#include "core/interfaces/IKnockBack.h"
#include "core/pools/Pool.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"
#include "hero/Agent.h"
#include "hero/detectors/HangDetector.h"
#include "hero/detectors/SideDetectors.h"
#include "hero/weapons/AgentWeaponManager.h"

#include <algorithm>

namespace WeaponSystem {

namespace {

// On the object, then in its children, then in its parents.
template <class T> T* FindAround(engine::GameObject& object) {
    if (T* own = object.GetComponentInChildren<T>(true)) return own;
    return object.GetComponentInParent<T>();
}

// The entry for a combo step; the last one when the list is shorter (the load refuses that for
// the lists the steps read, but a one-step weapon may still be handed step 0).
float StepValue(const std::vector<float>& list, int index) {
    // The empty case must leave first: clamp would otherwise get an upper bound of -1, below its
    // lower bound, which is undefined. With two entries, index 3 reads entry 1.
    if (list.empty()) return 0.0f;
    return list[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

// Breakables take every target inside the circle.
bool IsBreakable(const engine::GameObject& object) {
    return object.CompareTag("BreakableTile") || object.CompareTag("Breakable");
}

} // namespace

// Adds no fields of its own, since the private members are only working state of a strike.
void MeleeWeaponData::Reflect(engine::TypeRegistry& registry) {
    registry.Add<MeleeWeaponData, WeaponData>("MeleeWeaponData");
}

// PerformAttack turns the colour green and never back, so the red returns only through this call.
void MeleeWeaponData::ResetAttackGizmo() { _gizmoColor = {1, 0, 0, 1}; }

void MeleeWeaponData::PerformAttack(Agent* agent, engine::LayerMask hittableMask, engine::Vector3 direction,
                                    float transformYOffset, int attackIteration) {
    if (!agent || !agent->agentWeaponManager) return;
    _gizmoColor = {0, 1, 0, 1};
    // Callers count combo steps from 1; a one-step weapon's ground attack passes 0.
    _comboIndex = std::max(0, attackIteration - 1);
    // One branch below sets both values, and their order is the priority: ledge, wall, ground,
    // air. A hero that touches a wall while standing therefore strikes with the wall reach. Only
    // ground and air reaches vary with the combo step.
    float radius = 0.0f;
    float distance = 0.0f;
    // A ledge in reach, whether or not the hero hangs from it yet.
    if (agent->hangDetector && agent->hangDetector->canHang) {
        radius = hangAttackRadius;
        distance = hangAttackRange;
    } else if (agent->sideDetectors && agent->sideDetectors->onWall) {
        radius = wallSlideAttackRadius;
        distance = wallSlideAttackRange;
    } else if (agent->IsGrounded()) {
        // Combo step 2 arrives here as index 1 and reads the second entry of both lists.
        radius = StepValue(weaponcollisionRadius, _comboIndex);
        distance = StepValue(weaponAttackRange, _comboIndex);
    } else {
        radius = StepValue(jumpCollisionRadius, _comboIndex);
        distance = StepValue(jumpAttackRange, _comboIndex);
    }
    engine::Vector3 at = agent->agentWeaponManager->transform().position();
    engine::Vector2 origin{at.x, at.y};
    engine::Vector2 along{direction.x, direction.y};
    engine::RaycastHit2D first = engine::Physics2D::CircleCast(origin, radius, along, distance, collisionLayerMask);
    engine::Collider2D* target = first.colliderPtr();
    // A miss ends without sound or shake, and _lastHit keeps the target of an earlier strike.
    if (!target) return;
    _lastHit = target;
    // The first target is not hit directly here, because the second cast covers the same circle
    // and finds it again if its layer is in hittableMask. Hitting it here as well would count
    // twice.
    if (IsBreakable(target->gameObject())) {
        MultiHitAttack(*agent, hittableMask, origin, radius, along, distance, transformYOffset);
        return;
    }
    HitTarget(*agent, *target, transformYOffset);
}

void MeleeWeaponData::MultiHitAttack(Agent& agent, engine::LayerMask hittableMask, engine::Vector2 origin, float radius,
                                     engine::Vector2 direction, float distance, float transformYOffset) {
    // The trigger setting is global to physics queries, so it is saved, switched on for this one
    // cast and put back before any hit runs other code.
    bool hitTriggers = engine::Physics2D::queriesHitTriggers();
    engine::Physics2D::SetQueriesHitTriggers(true);
    int count = engine::Physics2D::CircleCastNonAlloc(origin, radius, direction, _results, distance, hittableMask);
    engine::Physics2D::SetQueriesHitTriggers(hitTriggers);
    // The loop does not test tags again: whatever else the mask lets into the circle is struck
    // along with the breakables. The size of _results caps one strike at six entries.
    for (int i = 0; i < count; ++i) {
        // A hit may destroy what a later entry points at; the reference turns empty then.
        if (engine::Collider2D* hit = _results[static_cast<std::size_t>(i)].colliderPtr())
            HitTarget(agent, *hit, transformYOffset);
    }
}

void MeleeWeaponData::HitTarget(Agent& agent, engine::Collider2D& target, float transformYOffset) {
    engine::GameObject& object = target.gameObject();
    // The guard is asked before anything else, so a blocked strike deals no damage and no
    // knock-back.
    if (IGuardable* guard = FindAround<IGuardable>(object); guard && guard->GuardActive()) {
        PerformWeaponFeedback(agent, "Block", transformYOffset);
        guard->RegisterGuardHit();
        return;
    }
    if (IHittable* hittable = FindAround<IHittable>(object)) {
        hittable->GetHit(&agent.gameObject(), weaponDamage, engine::Vector2{});
        // Impact feedback belongs to the damage: a target that can only be knocked back is pushed
        // without it.
        PerformWeaponFeedback(agent, "Hit", transformYOffset);
    }
    // The sign of the hero's x scale is its facing, so a scale of -1 pushes the target to the
    // left.
    if (IKnockBack* knockBack = FindAround<IKnockBack>(object))
        knockBack->KnockBack({agent.transform().localScale().x, 0.0f}, knockBackPower, knockBackDuration);
}

void MeleeWeaponData::PerformWeaponFeedback(Agent& agent, std::string_view soundType, float transformYOffset) {
    // An empty name turns off the shake and the sound too, not just the effect.
    if (impactObstaclePrefabName.empty() || !agent.agentWeaponManager) return;
    Pool* pool = Pool::singleton.Get();
    engine::GameObject* effect = pool ? pool->Get(impactObstaclePrefabName) : nullptr;
    if (effect) {
        engine::Vector3 at = agent.agentWeaponManager->transform().position();
        float facing = agent.transform().localScale().x;
        // The x offset is mirrored by the facing: with the holder at x 10, an offset of 2 and a
        // facing of -1, the effect lands at x 8.
        effect->transform().SetPosition(
            {at.x + facing * weaponImpactOffset.x, at.y + weaponImpactOffset.y + transformYOffset, 0.0f});
        effect->transform().SetEulerAngles({0.0f, 0.0f, static_cast<float>(engine::Random::Range(-30, 30))});
    }
    CameraNoiseShake::ShakeCamera(shakeIntensity, shakeFrequency, shakeTimer);
    // The sound plays through the effect's own audio source, so without an effect the camera still
    // shakes but nothing is heard.
    engine::AudioSource* source = effect ? effect->GetComponent<engine::AudioSource>() : nullptr;
    SimpleAudioEvent* sound = soundType == "Block" ? weaponImpactBlockedAudioEvent : weaponImpactAudioEvent;
    if (source && sound) sound->Play(source);
}

} // namespace WeaponSystem
