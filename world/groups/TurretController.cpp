/*
 * Sets an animator integer on the turrets that _order picks whenever the clock passes firingRate.
 * _canFire gates all of this except the rest countdown, which Update handles first because it is
 * what raises _canFire again after a sequential round. The clock stands still while firing is off.
 */
#include "world/groups/TurretController.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

void TurretController::Start() {
    if (playOnStart) _canFire = true;
}

// The clock keeps its elapsed time, so the next start may fire sooner than it would after
// CanFire(false).
void TurretController::StopTurrets() {
    _canFire = false;
    _order.index = 0;
}

void TurretController::CanFire(bool val) {
    if (val) {
        _canFire = true;
        return;
    }
    _canFire = false;
    // Dropping the rest keeps its countdown from switching firing back on.
    _rest = -1.0f;
    _order.index = 0;
    _clock.timeElapsed = 0.0f;
}

void TurretController::Update() {
    if (_rest >= 0.0f) {
        _rest -= engine::Time::deltaTime();
        if (_rest < 0.0f) _canFire = true;
    }
    if (!_canFire) return;
    if (!_clock.Tick(firingRate, engine::Time::deltaTime())) return;
    const int count = static_cast<int>(turrets.size());
    _order.Fire(firingPattern, count, [this](int i) {
        if (auto* turret = turrets[static_cast<std::size_t>(i)].Get())
            turret->SetInteger(_animStateName, _shootAnimState);
    });
    // The index is back at 0 once the last turret has fired: with 3 turrets, (2 + 1) % 3. An empty
    // list leaves it at 0 too, hence the count check, and a lone turret rests after each shot.
    if (firingPattern == FiringPattern::Sequential && delaySequentialFiring && count > 0 && _order.index == 0) {
        _canFire = false;
        // The clock does not advance during the rest, so with both times at 1 the first turret
        // follows the last by a little over 2 seconds.
        _rest = sequentialDelayTime; // a timer: a routine would allocate each rest
    }
}

void TurretController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<TurretController, engine::Behaviour>("TurretController")
        .Field("firingPattern", &TurretController::firingPattern)
        .Field("firingRate", &TurretController::firingRate)
        .Field("playOnStart", &TurretController::playOnStart)
        .Field("turrets", &TurretController::turrets)
        .Field("delaySequentialFiring", &TurretController::delaySequentialFiring)
        .Field("sequentialDelayTime", &TurretController::sequentialDelayTime)
        .Method("StartTurrets", &TurretController::StartTurrets)
        .Method("StopTurrets", &TurretController::StopTurrets)
        .Method("CanFire", &TurretController::CanFire);
}
