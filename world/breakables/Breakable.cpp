/*
 * Runs a breakable object's life from glinting to destruction. Start settles its hit points and
 * drops, Update lights the sparkles in turn, and GetHit takes damage until the points run out,
 * then sets off the effects, the drops and the switch-off. _destroyed links these paths: once set,
 * later hits are ignored and enabling the object turns it off again.
 */
#include "world/breakables/Breakable.h"

#include "core/camera/CameraNoiseShake.h"
#include "core/data/BreakableDataSO.h"
#include "core/data/CollectibleDataSO.h"
#include "core/pools/PrefabRoot.h"
#include "core/utils/Utils.h"
#include "core/values/IntVariable.h"
#include "core/values/StringVariable.h"
#include "engine/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

void Breakable::Awake() { _rb2d = GetComponent<engine::Rigidbody2D>(); }

void Breakable::Start() {
    // One entry is picked at random and replaces collectiblesData, so whatever was assigned there
    // is used only without a random list.
    if (randomCollectibles && !RandomCollectiblesData.empty())
        collectiblesData = RandomCollectiblesData[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(RandomCollectiblesData.size())))];
    // The data's hit points overwrite the Health set on the object.
    if (breakableObjectData) Health = breakableObjectData->MaxHitPoints;
}

void Breakable::OnEnable() {
    // Something else, such as level code, may switch the object on again; a broken one goes
    // straight back off.
    if (_destroyed) {
        gameObject().SetActive(false);
        return;
    }
    if (!sparkles.empty()) _playSparkles = true;
}

void Breakable::OnDisable() {
    // The timer restarts, so a full wait follows the next enabling. _sparkleIndex is kept, so the
    // glinting goes on from where it was.
    _playSparkles = false;
    _timer = 0.0f;
}

void Breakable::Update() {
    if (!_playSparkles) return;
    _timer += engine::Time::deltaTime();
    if (_timer <= SparkleSpawnTime) return;
    _timer = 0.0f;
    // The index is valid because _playSparkles is set only when the list is not empty. An empty
    // entry still uses up its turn.
    if (auto& sparkle = sparkles[_sparkleIndex]) sparkle->SetActive(true);
    // Three sparkles light in the order 0, 1, 2, 0; the remainder wraps the index.
    _sparkleIndex = (_sparkleIndex + 1) % sparkles.size();
}

void Breakable::StopSparkles() {
    _playSparkles = false;
    for (auto& sparkle : sparkles)
        if (sparkle) sparkle->SetActive(false);
}

void Breakable::GetHit(engine::GameObject*, int damage, engine::Vector2) {
    if (_destroyed) return;
    Health -= damage;
    OnGetHit.Invoke();
    if (BreakableHitCounter) BreakableHitCounter->SetValue(BreakableHitCounter->Value + 1);
    // With 2 points, a first hit of 1 leaves 1 and returns; a second leaves 0 and breaks the
    // object.
    if (Health > 0) return;
    // Set before the explosion event is raised, so a handler that hits this object again returns
    // at once.
    _destroyed = true;
    if (!sparkles.empty()) StopSparkles();
    if (breakableObjectData && !breakableObjectData->ExplosionPrefabName.empty()) {
        CreateExplosion();
        // Drops appear at the object itself when no spawn point is assigned.
        const engine::Transform* at = collectiblesSpawnPoint ? collectiblesSpawnPoint.Get() : &transform();
        std::string difficulty = difficultySetting ? difficultySetting->Value : std::string();
        if (collectiblesData && !collectiblesData->MultipleCollectibles.empty())
            Utils::SpawnCollectibles(at, collectiblesData, delaySpawnItemsCollision, false, difficulty);
        // Independent of the list above, so one object can drop both. The item is requested by the
        // tag of its prefab's root.
        if (collectiblesData && collectiblesData->SingleCollectible)
            Utils::SpawnItem(PrefabRoot::Of(*collectiblesData->SingleCollectible, runtime().assets).tag, at,
                             collectiblesData, delaySpawnItemsCollision, false);
    }
    // Comes last, after the effects and drops have used the object's transform.
    gameObject().SetActive(false);
}

void Breakable::CreateExplosion() {
    // Dereferenced without a test: the caller must have checked that the data is present, as
    // GetHit does.
    const BreakableObjectDataSO& data = *breakableObjectData;
    if (!data.ExplosionPrefabName.empty())
        Utils::AnimatedExplosion(data.ExplosionPrefabName, &transform(), data.ImpactSound, {0, 0, 0});
    if (!data.ExplosionParticlesPrefabName.empty())
        Utils::ParticleExplosion(data.ExplosionParticlesPrefabName, &transform());
    if (data.ExplosionShake)
        CameraNoiseShake::ShakeCamera(data.ExplosionShakeIntensity, data.ExplosionShakeFrequency,
                                      data.ExplosionShakeTimer);
    OnExplosionEvent.Invoke();
}

void Breakable::KnockBackObstacle(engine::Vector2 direction, float power) {
    if (!gameObject().activeInHierarchy() || !_rb2d) return;
    // The direction is normalized, so power alone sets the strength: (3, 4) with power 10 gives an
    // impulse of (6, 8).
    _rb2d->AddForce(direction.normalized() * power, engine::ForceMode2D::Impulse);
}

// Takes the normal hit path, so it breaks an object with up to 100 points left.
void Breakable::TriggerExplosionTest() { GetHit(&gameObject(), 100, {}); }

void Breakable::Reflect(engine::TypeRegistry& registry) {
    registry.Add<Breakable, engine::Behaviour>("Breakable")
        .Field("breakableObjectData", &Breakable::breakableObjectData)
        .Field("collectiblesData", &Breakable::collectiblesData)
        .Field("difficultySetting", &Breakable::difficultySetting)
        .Field("sparkles", &Breakable::sparkles)
        .Field("delaySpawnItemsCollision", &Breakable::delaySpawnItemsCollision)
        .Field("randomCollectibles", &Breakable::randomCollectibles)
        .Field("collectiblesSpawnPoint", &Breakable::collectiblesSpawnPoint)
        .Field("RandomCollectiblesData", &Breakable::RandomCollectiblesData)
        .Field("SparkleSpawnTime", &Breakable::SparkleSpawnTime)
        .Field("Health", &Breakable::Health)
        .Field("BreakableHitCounter", &Breakable::BreakableHitCounter)
        .Field("OnGetHit", &Breakable::OnGetHit)
        .Field("OnExplosionEvent", &Breakable::OnExplosionEvent)
        .Method("TriggerExplosionTest", &Breakable::TriggerExplosionTest);
}
