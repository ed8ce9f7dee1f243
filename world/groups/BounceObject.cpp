/*
 * Drives one leaping body through a cycle of waiting, rising, falling and resting. OnUpdate counts
 * the pause and launches the shot, while FixedUpdate reads the sign of the vertical velocity to
 * flip the sprite, switch gravity and notice the drop below the start height. Landing puts the
 * object back to rest and, in auto-play, arms the next pause. The position captured in Start
 * anchors both launch and rest, so it has to be known before either runs.
 */
#include "world/groups/BounceObject.h"

#include "core/framework/GameLogicSingletonComponent.h"
#include "core/pools/Pool.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

void BounceObject::Awake() {
    _rb2d = GetComponent<engine::Rigidbody2D>();
    _capCollider = GetComponent<engine::CapsuleCollider2D>();
    _spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void BounceObject::Start() {
    // Start copies the field into the flag Splash reads, so a ShowParticles call made before Start
    // is overwritten.
    _showParticles = showParticles;
    if (_spriteRenderer) _spriteRenderer->SetColor(engine::Color::clear());
    const engine::Vector3 at = transform().position();
    _startPos = {at.x, at.y};
}

void BounceObject::OnEnable() {
    _registration.Join(GameLogicSingletonComponent::singleton.Get(), *this);
    if (autoPlay) _nextShot = true;
}

void BounceObject::OnDisable() {
    _registration.Leave(*this);
    // Before Start the rest position has not been captured yet, and Rest would move the object to
    // the wrong place.
    if (started()) Rest();
}

void BounceObject::OnDestroy() { _registration.Leave(*this); }

void BounceObject::OnUpdate(float deltaTime) {
    if (!_nextShot) return;
    _timer += deltaTime;
    // The pause must be exceeded, not just reached: with timer 5 and steps of 0.5, the tenth step
    // gives 5.0 and waits, the eleventh gives 5.5 and fires.
    if (_timer <= timer) return;
    _nextShot = false;
    _timer = 0.0f;
    ShootObject();
}

void BounceObject::ShootObject() {
    transform().SetPosition({_startPos.x, _startPos.y, 0.0f});
    if (_rb2d) {
        _rb2d->SetGravityScale(gravityAscend);
        _bounceVector = {_rb2d->velocity().x, force};
        _rb2d->SetVelocity(_bounceVector);
    }
    if (_spriteRenderer) _spriteRenderer->SetColor(engine::Color::white());
    if (_capCollider) _capCollider->SetEnabled(true);
    ShotAudioEvent.Invoke();
    Splash();
}

// Back at the start, still and unseen.
void BounceObject::Rest() {
    transform().SetPosition({_startPos.x, _startPos.y, 0.0f});
    if (_rb2d) {
        _rb2d->SetGravityScale(0.0f);
        _rb2d->SetVelocity({0.0f, 0.0f});
    }
    if (_spriteRenderer) _spriteRenderer->SetColor(engine::Color::clear());
    if (_capCollider) _capCollider->SetEnabled(false);
}

void BounceObject::FixedUpdate() {
    if (!_rb2d) return;
    const float vy = _rb2d->velocity().y;
    if (vy > 0.0f) {
        if (_spriteRenderer) _spriteRenderer->SetFlipY(false);
        _isShooting = true;
    } else if (vy < 0.0f) {
        if (_spriteRenderer) _spriteRenderer->SetFlipY(true);
        _rb2d->SetGravityScale(gravityDescend);
    }
    if (transform().position().y >= _startPos.y) return;
    Rest();
    // A resting object sits at the start height and returns above; this flag, set while rising,
    // limits splash and sound to one per leap.
    if (!_isShooting) return;
    _isShooting = false;
    Splash();
    ImpactAudioEvent.Invoke();
    if (_spriteRenderer) _spriteRenderer->SetFlipY(false);
    if (autoPlay) _nextShot = true;
}

void BounceObject::Splash() {
    if (impactExplosionPrefab.empty() || !_showParticles) return;
    Pool* pool = Pool::singleton.Get();
    if (engine::GameObject* splash = pool ? pool->Get(impactExplosionPrefab) : nullptr)
        splash->transform().SetPosition(transform().position());
}

void BounceObject::StartAutoPlay() {
    // Turning auto-play on leaps at once instead of waiting out the timer; a repeated call does
    // nothing, so it can't restart a leap in mid-air.
    if (autoPlay) return;
    autoPlay = true;
    ShootObject();
}

void BounceObject::Reflect(engine::TypeRegistry& registry) {
    registry.Add<BounceObject, engine::Behaviour>("BounceObject")
        .Field("autoPlay", &BounceObject::autoPlay)
        .Field("showParticles", &BounceObject::showParticles)
        .Field("timer", &BounceObject::timer)
        .Field("force", &BounceObject::force)
        .Field("gravityAscend", &BounceObject::gravityAscend)
        .Field("gravityDescend", &BounceObject::gravityDescend)
        .Field("impactExplosionPrefab", &BounceObject::impactExplosionPrefab)
        .Field("ShotAudioEvent", &BounceObject::ShotAudioEvent)
        .Field("ImpactAudioEvent", &BounceObject::ImpactAudioEvent)
        .Method("StartAutoPlay", &BounceObject::StartAutoPlay)
        .Method("StopAutoPlay", &BounceObject::StopAutoPlay)
        .Method("ShowParticles", &BounceObject::ShowParticles);
}
