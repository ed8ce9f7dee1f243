#pragma once

#include "engine/object/Ref.h"
#include "hero/projectiles/Bullet.h"

namespace engine {
class Transform;
}

// A bullet that steers toward its target for killTime seconds of game time, then stops and plays
// its kill state; the animation's bound response removes it.
class HomingMissle : public Bullet {
public:
    engine::Ref<engine::Transform> target;
    float killTime = 4.0f;
    int killAnimationState = 1;
    // The brain of the enemy that fired it, set by the spawner.
    engine::Ref<engine::Behaviour> parentAgentBrain;

    // Called by the spawner before each flight.
    void InitializeHomingMissle();
    void RemoveHomingMissle() { RemoveBullet(); }
    bool CanMove() const { return _canMove; }
    float FlightTime() const { return _startTime; }
    // OnHomingMissleDestroyed, once per flight however the flight ends.
    void RaiseDestroyedOnce();

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    bool _canMove = true;
    float _startTime = 0.0f;
    bool _destroyedRaised = false;
};
