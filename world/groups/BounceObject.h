#pragma once

#include "core/framework/IUpdateable.h"
#include "core/framework/UpdateRegistration.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class CapsuleCollider2D;
class Rigidbody2D;
class SpriteRenderer;
class TypeRegistry;
} // namespace engine

// A lava bubble that rests hidden at its start point, leaps up, falls back and splashes; an
// auto-playing one leaps again after its timer.
class BounceObject : public engine::Behaviour, public IUpdateable {
public:
    bool autoPlay = false;
    bool showParticles = true;
    float timer = 5.0f; // pause between leaps in auto-play
    float force = 10.0f;
    float gravityAscend = 10.0f;
    float gravityDescend = 20.0f;
    std::string impactExplosionPrefab; // pool tag of the splash
    engine::Event<> ShotAudioEvent;
    engine::Event<> ImpactAudioEvent;

    void ShootObject();
    void StartAutoPlay();
    void StopAutoPlay() { autoPlay = false; }
    void ShowParticles(bool value) { _showParticles = value; }
    bool isShooting() const { return _isShooting; }

    void OnUpdate(float deltaTime) override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    UpdateRegistration _registration; // the registry it joined: leaving it searches nothing
    void Rest();
    void Splash();

    engine::Ref<engine::Rigidbody2D> _rb2d;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::CapsuleCollider2D> _capCollider;
    bool _isShooting = false;
    engine::Vector2 _startPos;
    engine::Vector2 _bounceVector;
    bool _showParticles = true;
    bool _nextShot = false;
    float _timer = 0.0f;
};
