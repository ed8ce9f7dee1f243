/*
 * Takes a pooled bullet and fires it from the muzzle, and separately times a delayed attack.
 * FireProjectile works at once; the delayed route only counts in Update while
 * _shootDelayedProjectile is set and then raises OnDelayAttack, so firing at that moment is up to
 * a listener.
 */
#include "enemies/spawners/AgentFireProjectile.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/data/BulletDataSO.h"
#include "core/values/StringVariable.h"
#include "enemies/spawners/PooledBullet.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "hero/projectiles/Bullet.h"

void AgentFireProjectile::Start() {
    bool hard = difficultySetting && difficultySetting->Value == "hard";
    // Chosen in Start, so a difficulty changed afterwards does not alter the delay picked here.
    _delayAttackTimeWait = hard ? delayAttackHardModeTime : delayAttackTime;
}

void AgentFireProjectile::Update() {
    if (!_shootDelayedProjectile) return;
    _timer += engine::Time::deltaTime();
    if (!(_delayAttackTimeWait < _timer)) return;
    // Disarmed before the event, so a listener can arm the next delayed attack.
    _shootDelayedProjectile = false;
    _timer = 0.0f;
    OnDelayAttack.Invoke();
}

void AgentFireProjectile::FireProjectile() {
    if (!bulletData || !bulletData->BulletPrefab) return;
    // Only the position comes from projectilePoint; the facing below is taken from the shooter
    // itself.
    engine::Transform& muzzle = projectilePoint ? projectilePoint->transform() : transform();
    Bullet* bullet = TakePooledBullet(bulletData->BulletPrefab, muzzle.position());
    // When no bullet is to be had, the shot is dropped with no sound.
    if (!bullet) return;
    _bullet = bullet;
    // The bullet faces the way the shooter does.
    bullet->transform().SetLocalScale(transform().localScale());
    bullet->Fire();
    if (bulletData->ShotAudioEvent && audioSource) bulletData->ShotAudioEvent->Play(audioSource.Get());
}

void AgentFireProjectile::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AgentFireProjectile, engine::Behaviour>("AgentFireProjectile")
        .Field("bulletData", &AgentFireProjectile::bulletData)
        .Field("projectilePoint", &AgentFireProjectile::projectilePoint)
        .Field("difficultySetting", &AgentFireProjectile::difficultySetting)
        .Field("delayAttackTime", &AgentFireProjectile::delayAttackTime)
        .Field("delayAttackHardModeTime", &AgentFireProjectile::delayAttackHardModeTime)
        .Field("audioSource", &AgentFireProjectile::audioSource)
        .Field("OnDelayAttack", &AgentFireProjectile::OnDelayAttack)
        .Method("FireProjectile", &AgentFireProjectile::FireProjectile)
        .Method("FireDelayedProjectile", &AgentFireProjectile::FireDelayedProjectile);
}
