/*
 * Drives the attack from one flag: a call that finds it clear sets it and puts the animator in
 * state 1, and later calls go to SpawnFireball until ResetAttack or StopAttack clears the flag.
 */
#include "world/hazards/Statue.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/TypeBuilder.h"

void Statue::Awake() { _animator = GetComponent<engine::Animator>(); }

void Statue::SetAnimState(int state) {
    if (_animator) _animator->SetInteger("AnimState", state);
}

void Statue::Attack() {
    if (_attack) {
        SpawnFireball();
        return;
    }
    _attack = true;
    SetAnimState(1);
}

void Statue::ResetAttack() {
    _attack = false;
    SetAnimState(0);
}

void Statue::Reflect(engine::TypeRegistry& registry) {
    registry.Add<Statue, engine::Behaviour>("Statue")
        .Method("Attack", &Statue::Attack)
        .Method("ResetAttack", &Statue::ResetAttack)
        .Method("StopAttack", &Statue::StopAttack);
}
