/*
 * Handles a power-up from launch to removal. For a spawned one, Start turns the detector off, and
 * either CanCollide or the timer in Update turns it on again. ActivatePowerUp then raises the
 * event, plays the effects, adds the score and removes the object.
 */
#include "world/collectibles/PowerUp.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/effects/DynamicText.h"
#include "core/events/GameBoolEvent.h"
#include "core/pools/Pool.h"
#include "core/pools/PoolManager.h"
#include "core/utils/Utils.h"
#include "core/values/IntVariable.h"
#include "engine/Runtime.h"
#include "engine/asset/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "world/detectors/BoxDetector.h"

#include <string>

void PowerUp::Start() {
    // A power-up placed in the level can be taken from the start; a spawned one waits for
    // CanCollide or the delay.
    if (!environmentPowerUp && boxDetector) boxDetector->SetEnabled(false);
}

// Calling this during a wait starts the count again from zero.
void PowerUp::StartCollisionDelay() {
    _collisionDelay = true;
    _timer = 0.0f;
}

// Enables the detector only. The box collider is left as it is, and a running delay goes on and
// enables both when it ends.
void PowerUp::CanCollide() {
    if (boxDetector) boxDetector->SetEnabled(true);
}

void PowerUp::Update() {
    if (!_collisionDelay) return;
    _timer += engine::Time::deltaTime();
    // The delay has to be exceeded: with 0.1 set, a first frame of 0.06 seconds waits on and a
    // second brings 0.12 and ends it.
    if (_timer <= collisionDelayTime) return;
    _collisionDelay = false;
    _timer = 0.0f;
    if (boxDetector) boxDetector->SetEnabled(true);
    if (boxCollider) boxCollider->SetEnabled(true);
}

// Removal comes last because the explosion and the score text still use this object's transform.
void PowerUp::ActivatePowerUp() {
    if (PowerupPickupEvent) PowerupPickupEvent->RaiseGameBoolEvent(true);
    // The audio event is passed along with the explosion, so without a prefab name no sound is
    // started here.
    if (!explosionPrefabName.empty())
        Utils::AnimatedExplosion(explosionPrefabName, &transform(), powerupAudioEvent, {0, 0, 0});
    if (scoreAmount > 0) ApplyScore();
    DestroyPowerup();
}

void PowerUp::ApplyScore() {
    // The score counts whether or not the text below can be shown.
    if (gameScore) gameScore->ApplyChange(scoreAmount);
    PoolManager* texts = PoolManager::singleton.Get();
    if (!displayScoreAmount || !dynamicTextPrefab || !texts) return;
    if (auto* text = texts->ReuseComponent<DynamicText>(dynamicTextPrefab, {}, engine::Quaternion::identity())) {
        text->gameObject().SetActive(true);
        text->transform().SetPosition(transform().position());
        // The text is built from the same number that was added, so 100 points show as "100".
        text->FadeText("out", std::to_string(scoreAmount));
    }
}

void PowerUp::DestroyPowerup() {
    // Hidden rather than destroyed, and only this object: parentObject is not touched.
    if (environmentPowerUp) {
        gameObject().SetActive(false);
        return;
    }
    // This branch destroys the power-up's own object even when a parent is set; the parent is used
    // only for poolable ones.
    if (!poolable) {
        runtime().Destroy(&gameObject());
        return;
    }
    // A poolable power-up without its parent set goes back by itself.
    engine::GameObject* removed = parentObject ? parentObject.Get() : &gameObject();
    // The pool files the object under its own tag, which is the parent's when there is one. With
    // no pool present the object is destroyed instead.
    if (Pool* pool = Pool::singleton.Get())
        pool->Add(removed, removed->tag());
    else
        runtime().Destroy(removed);
}

// Registers the setup fields and the two methods that can be bound by name; the delay's flag and
// timer are left out.
void PowerUp::Reflect(engine::TypeRegistry& registry) {
    using P = PowerUp;
    registry.Add<P, engine::Behaviour>("PowerUp")
        .Field("parentObject", &P::parentObject)
        .Field("boxCollider", &P::boxCollider)
        .Field("collectiblePrefab", &P::collectiblePrefab)
        .Field("dynamicTextPrefab", &P::dynamicTextPrefab)
        .Field("powerupAudioEvent", &P::powerupAudioEvent)
        .Field("rigidBody", &P::rigidBody)
        .Field("boxDetector", &P::boxDetector)
        .Field("pickupType", &P::pickupType)
        .Field("explosionPrefabName", &P::explosionPrefabName)
        .Field("environmentPowerUp", &P::environmentPowerUp)
        .Field("poolable", &P::poolable)
        .Field("displayScoreAmount", &P::displayScoreAmount)
        .Field("scoreAmount", &P::scoreAmount)
        .Field("collisionDelayTime", &P::collisionDelayTime)
        .Field("gameScore", &P::gameScore)
        .Field("PowerupPickupEvent", &P::PowerupPickupEvent)
        .Method("ActivatePowerUp", &P::ActivatePowerUp)
        .Method("CanCollide", &P::CanCollide);
}
