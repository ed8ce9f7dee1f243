/*
 * Launches a pooled boulder at this object's position each time the interval timer runs out. Start
 * checks the data and may switch spawning on, SpawnObjects toggles it later, and Update keeps time
 * and calls Spawn. Spawn may decline, and the timer has already restarted by then, so a skipped
 * boulder is not made up for.
 */
#include "world/hazards/ObjectSpawnController.h"

#include "core/data/GameManagerDataSO.h"
#include "core/data/SpawnObjectDataSO.h"
#include "core/pools/PoolManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "hero/input/LegacyInputTypes.h"
#include "world/hazards/DeadlyBoulder.h"
#include "world/motion/SpinningMovement.h"

void ObjectSpawnController::Start() {
    if (!spawnObjectData) {
        engine::Log::Error("ObjectSpawnController on '" + gameObject().name() + "': spawnObjectData is not set");
        // Update and Spawn use spawnObjectData unchecked and rely on the component being disabled
        // here.
        SetEnabled(false);
        return;
    }
    if (playOnStart) _spawnObject = true;
}

void ObjectSpawnController::Update() {
    if (!_spawnObject) return;
    _timer += engine::Time::deltaTime();
    // The limit must be exceeded and the excess is dropped: with an interval of 2 and frames of
    // 0.5 seconds, a boulder comes every 2.5 seconds.
    if (_timer <= spawnObjectData->SpawnIntervalTime) return;
    _timer = 0.0f;
    Spawn();
}

void ObjectSpawnController::Spawn() {
    // The name only acts as a switch; the pool is asked by SpawnObject.
    if (spawnObjectData->SpawnObjectPoolName.empty()) return;
    if (gameData && gameData->GameSequenceActive) return;
    PoolManager* pools = PoolManager::singleton.Get();
    DeadlyBoulder* boulder =
        pools ? pools->ReuseComponent<DeadlyBoulder>(spawnObjectData->SpawnObject, {}, engine::Quaternion::identity())
              : nullptr;
    if (!boulder) return;
    boulder->gameObject().SetActive(true);
    boulder->transform().SetPosition(transform().position());
    engine::Rigidbody2D* body = boulder->RigidBody();
    if (!body) return;
    // A pooled body keeps its last velocity while put away: the push starts from rest.
    body->SetVelocity({});
    body->SetAngularVelocity(0.0f);
    // Up and down launches leave the spin direction as it was.
    if (SpinningMovement* spin = boulder->SpinMovement()) {
        if (spawnDirection == SpawnDirection::Left) spin->SetDirection(Directions::Left);
        if (spawnDirection == SpawnDirection::Right) spin->SetDirection(Directions::Right);
    }
    body->AddForce(SpawnVector(spawnDirection) * spawnObjectData->SpawnForce);
}

void ObjectSpawnController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ObjectSpawnController, engine::Behaviour>("ObjectSpawnController")
        .Field("gameData", &ObjectSpawnController::gameData)
        .Field("spawnObjectData", &ObjectSpawnController::spawnObjectData)
        .Field("playOnStart", &ObjectSpawnController::playOnStart)
        .Field("spawnDirection", &ObjectSpawnController::spawnDirection)
        .Method("SpawnObjects", &ObjectSpawnController::SpawnObjects);
}
