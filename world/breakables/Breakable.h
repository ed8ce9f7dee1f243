/*
 * Declares a behaviour that other code can hit or push through two small interfaces, and that
 * designers fill in through its public fields. Those fields hold the set-up, while the private
 * ones hold the state that passes between the engine callbacks and GetHit. The data objects are
 * held as plain pointers, and this class neither creates nor deletes them.
 */
#pragma once

#include "core/interfaces/IHittable.h"
#include "core/interfaces/IKnockBackObstacle.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Rigidbody2D;
class Transform;
class TypeRegistry;
} // namespace engine
class BreakableObjectDataSO;
class IntVariable;
class SpawnCollectiblesDataSO;
class StringVariable;

// A crate or vase: glints while whole, takes hit points, then explodes once, drops its items
// and stays gone.
class Breakable : public engine::Behaviour, public IHittable, public IKnockBackObstacle {
public:
    BreakableObjectDataSO* breakableObjectData = nullptr;
    // Replaced in Start when randomCollectibles is on and the random list has entries.
    SpawnCollectiblesDataSO* collectiblesData = nullptr;
    // When null, an empty difficulty string is passed on to the spawning.
    StringVariable* difficultySetting = nullptr;
    std::vector<engine::Ref<engine::GameObject>> sparkles;
    bool delaySpawnItemsCollision = true;
    bool randomCollectibles = false;
    engine::Ref<engine::Transform> collectiblesSpawnPoint;
    std::vector<SpawnCollectiblesDataSO*> RandomCollectiblesData;
    // Seconds between one sparkle and the next.
    float SparkleSpawnTime = 1.0f;
    // Counts only when no breakableObjectData is assigned; otherwise Start overwrites it.
    int Health = 2;
    // Optional counter that goes up by one per accepted hit, whatever the damage.
    IntVariable* BreakableHitCounter = nullptr;
    engine::Event<> OnGetHit;
    engine::Event<> OnExplosionEvent;

    bool IsHit() const override { return _isHit; }
    void SetIsHit(bool value) override { _isHit = value; }
    bool IsInvincible() const override { return _isInvincible; }
    void SetIsInvincible(bool value) override { _isInvincible = value; }
    void GetHit(engine::GameObject* source, int damage, engine::Vector2 knockBackVelocity) override;
    void KnockBackObstacle(engine::Vector2 direction, float power) override;
    void TriggerExplosionTest();
    bool Destroyed() const { return _destroyed; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void CreateExplosion();
    void StopSparkles();

    bool _isHit = false;
    bool _isInvincible = false;
    // Goes from false to true once and is not reset, even when the object is enabled again.
    bool _destroyed = false;
    engine::Ref<engine::Rigidbody2D> _rb2d;
    std::size_t _sparkleIndex = 0;
    bool _playSparkles = false;
    float _timer = 0.0f;
};
