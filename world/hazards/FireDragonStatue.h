#pragma once

#include "core/framework/IUpdateable.h"
#include "core/framework/UpdateRegistration.h"
#include "engine/object/Ref.h"
#include "world/hazards/SpawnDirection.h"
#include "world/hazards/Statue.h"

#include <vector>

namespace engine {
class Light2D;
class PhysicsMaterial2D;
class SpriteRenderer;
class Transform;
class TypeRegistry;
} // namespace engine
class SpawnObjectDataSO;

// A dragon statue that spits bouncing fireballs from the pool; its attack animation's events spit
// the first one and fade its flames and glow in and out, and the mouth closes a second after the
// closing event.
class FireDragonStatue : public Statue, public IUpdateable {
public:
    SpawnObjectDataSO* spawnObjectData = nullptr;
    SpawnDirection spawnDirection = SpawnDirection::Right;
    bool setSpawnDirection = false; // also turns the fireball to face its way
    float lightIntensity = 0.0f;
    int bounces = 3;
    float spawnforce = 0.0f; // above 0: used instead of the data's force
    engine::PhysicsMaterial2D* bounceMaterial = nullptr;
    engine::Ref<engine::Transform> spawnPointTransform;
    std::vector<engine::Ref<engine::SpriteRenderer>> flames;

    void SpawnFireball() override;
    void SpawnInitialFireball() { SpawnFireball(); }
    void PlayFlamesAnimation() { _showFlames = true; }
    void HideFlamesAnimation() { _showFlames = false; }
    void CloseMouthAnimation();

    float flameAlpha() const { return _flameAlpha; }

    void OnUpdate(float deltaTime) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    UpdateRegistration _registration; // the registry it joined: leaving it searches nothing
    void Glow(float step);

    engine::Ref<engine::Light2D> _pointLight;
    bool _showFlames = false;
    float _flameFadeInTime = 1.0f;
    float _flameAlpha = 0.0f;
    bool _closeMouth = false;
    float _timer = 0.0f;
};
