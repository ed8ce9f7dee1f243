/*
 * Repeats a statue's attack on a timer fed by the update registry, which it joins in Start and
 * leaves in OnDestroy. StatueAttack switches the loop on and off.
 */
#include "world/hazards/StatueController.h"

#include "core/framework/GameLogicSingletonComponent.h"
#include "engine/reflection/TypeBuilder.h"
#include "world/hazards/Statue.h"

void StatueController::Start() {
    _registration.Join(GameLogicSingletonComponent::singleton.Get(), *this);
    // Unlike StatueAttack(true), this does not attack at once; the first attack comes after one
    // interval.
    if (playOnStart) _statueAttack = true;
}

void StatueController::OnDestroy() { _registration.Leave(*this); }

void StatueController::OnUpdate(float deltaTime) {
    if (!_statueAttack) return;
    _timer += deltaTime;
    if (_timer <= intervalTime) return;
    // Time past the interval is dropped: with an interval of 1 and ticks of 0.4, the attack comes
    // at 1.2 and counting restarts from 0.
    _timer = 0.0f;
    if (statue) statue->Attack();
}

void StatueController::StatueAttack(bool attack) {
    if (attack) {
        _statueAttack = true;
        if (statue) statue->Attack();
        return;
    }
    _statueAttack = false;
    _timer = 0.0f;
    if (statue) statue->StopAttack();
}

void StatueController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<StatueController, engine::Behaviour>("StatueController")
        .Field("playOnStart", &StatueController::playOnStart)
        .Field("statue", &StatueController::statue)
        .Field("intervalTime", &StatueController::intervalTime)
        .Method("StatueAttack", &StatueController::StatueAttack);
}
