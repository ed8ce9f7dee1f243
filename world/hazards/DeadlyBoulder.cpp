/*
 * Bursts a boulder on its first contact with something tagged Walls, Boulder or Player, then
 * retires it. The asset in boulderData decides which effects play, whether the camera shakes, and
 * whether the boulder is put away or destroyed. No damage is dealt on this path.
 */
#include "world/hazards/DeadlyBoulder.h"

#include "core/camera/CameraNoiseShake.h"
#include "core/data/DeadlyObstacleDataSO.h"
#include "core/utils/Utils.h"
#include "engine/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "world/motion/SpinningMovement.h"

// References already assigned are kept; only empty ones are looked up. ObjectSpawnController reads
// both through the accessors when it launches a boulder.
void DeadlyBoulder::Awake() {
    if (!rigidBody) rigidBody = GetComponent<engine::Rigidbody2D>();
    if (!spinMovement) spinMovement = GetComponent<SpinningMovement>();
}

void DeadlyBoulder::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject;
    // Once the boulder has been deactivated, a further contact must not play the burst again.
    if (!other || !gameObject().activeInHierarchy()) return;
    if (!other->CompareTag("Walls") && !other->CompareTag("Boulder") && !other->CompareTag("Player")) return;
    if (boulderData) {
        if (!boulderData->ObstacleImpactPrefabName.empty())
            Utils::AnimatedExplosion(boulderData->ObstacleImpactPrefabName, &transform(),
                                     boulderData->ExplosionAudioEvent, {});
        if (!boulderData->ExplosionParticlesPrefabName.empty())
            Utils::ParticleExplosion(boulderData->ExplosionParticlesPrefabName, &transform());
        if (boulderData->ExplosionShake)
            CameraNoiseShake::ShakeCamera(boulderData->ExplosionShakeIntensity, boulderData->ExplosionShakeFrequency,
                                          boulderData->ExplosionShakeTimer);
    }
    // Effects come first because they are given this boulder's transform. Without boulderData it
    // is destroyed with no effect.
    if (boulderData && boulderData->Poolable)
        Poolable();
    else
        runtime().Destroy(&gameObject());
}

void DeadlyBoulder::Poolable() { gameObject().SetActive(false); }

void DeadlyBoulder::Reflect(engine::TypeRegistry& registry) {
    registry.Add<DeadlyBoulder, engine::Behaviour>("DeadlyBoulder")
        .Field("rigidBody", &DeadlyBoulder::rigidBody)
        .Field("spinMovement", &DeadlyBoulder::spinMovement)
        .Field("boulderData", &DeadlyBoulder::boulderData)
        .Method("Poolable", &DeadlyBoulder::Poolable);
}
