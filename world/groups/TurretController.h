#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "world/groups/FiringOrder.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class TypeRegistry;
} // namespace engine

// Plays its turrets' firing animation ("AnimState" 1) in its order every firingRate seconds; a
// sequential group may rest after the last turret.
class TurretController : public engine::Behaviour {
public:
    FiringPattern firingPattern = FiringPattern::Sequential;
    float firingRate = 1.0f;
    bool playOnStart = false;
    std::vector<engine::Ref<engine::Animator>> turrets;
    bool delaySequentialFiring = false;
    float sequentialDelayTime = 1.0f;

    void StartTurrets() { _canFire = true; }
    void StopTurrets();
    void CanFire(bool val);
    bool firing() const { return _canFire; }

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    bool _canFire = false;
    FiringClock _clock;
    FiringOrder _order;
    std::string _animStateName = "AnimState";
    int _shootAnimState = 1;
    float _rest = -1.0f; // seconds left of a sequential group's rest; below 0 when not resting
};
