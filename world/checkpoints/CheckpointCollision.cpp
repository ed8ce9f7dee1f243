/*
 * Keeps a checkpoint flag that can be raised in two ways. A touch through OnBannerEnter raises it
 * with the animation, events, sound and optional refill, while a flag already reached is restored
 * through ActivateCheckpointOnLoad with none of these. Both set the same active flag, so whichever
 * comes first shuts out a later touch.
 */
#include "world/checkpoints/CheckpointCollision.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/data/GameManagerDataSO.h"
#include "core/events/GameEvent.h"
#include "core/events/ObjectGameEvent.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/health/Damageable.h"

#include <algorithm>

void CheckpointCollision::Awake() { _animator.Reset(GetComponent<engine::Animator>()); }

void CheckpointCollision::Start() {
    if (!gameManagerData) return;
    const auto& active = gameManagerData->SpawnPointObjectsActive;
    // Flags are matched by object name, so two checkpoints in a level that share a name would both
    // be raised.
    if (std::find(active.begin(), active.end(), gameObject().name()) != active.end()) ActivateCheckpointOnLoad();
}

void CheckpointCollision::SetAnimState(int value) {
    if (_animator) _animator->SetInteger("AnimState", value);
}

void CheckpointCollision::OnBannerEnter(engine::Collider2D* collider) {
    if (_checkpointActive) return;
    // Set before the events go out, so a listener that leads back here finds the checkpoint
    // already active.
    _checkpointActive = true;
    SetAnimState(1);
    if (checkpointObjectEvent) checkpointObjectEvent->Raise(&gameObject());
    if (CheckpointTriggeredEvent) CheckpointTriggeredEvent->Raise();
    if (checkpointSound && audioSource) checkpointSound->Play(audioSource.Get());
    if (applyFullHealth) RefillHealth(collider);
}

// Health is searched for upward from the collider's object, since the collider may sit on a child
// of the object that holds it. No collider, no health component or full health means nothing is
// added.
void CheckpointCollision::RefillHealth(engine::Collider2D* collider) {
    Damageable* health = collider ? collider->gameObject().GetComponentInParent<Damageable>() : nullptr;
    if (health && health->CurrentHealth() < health->MaxHealth()) health->AddHealth(health->MaxHealth());
}

// Uses state 2 where a touch uses 1. It may run twice, from Start and from the spawn point
// controller, with the same result.
void CheckpointCollision::ActivateCheckpointOnLoad() {
    _checkpointActive = true;
    SetAnimState(2);
}

void CheckpointCollision::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CheckpointCollision, engine::Behaviour>("CheckpointCollision")
        .Field("gameManagerData", &CheckpointCollision::gameManagerData)
        .Field("checkpointSound", &CheckpointCollision::checkpointSound)
        .Field("audioSource", &CheckpointCollision::audioSource)
        .Field("applyFullHealth", &CheckpointCollision::applyFullHealth)
        .Field("checkpointObjectEvent", &CheckpointCollision::checkpointObjectEvent)
        .Field("CheckpointTriggeredEvent", &CheckpointCollision::CheckpointTriggeredEvent)
        .Method("OnBannerEnter", &CheckpointCollision::OnBannerEnter)
        .Method("ActivateCheckpointOnLoad", &CheckpointCollision::ActivateCheckpointOnLoad);
}
