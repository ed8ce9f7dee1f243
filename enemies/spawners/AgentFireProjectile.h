#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace engine {
class AudioSource;
class TypeRegistry;
} // namespace engine
class Bullet;
class BulletDataSO;
class StringVariable;

// An enemy's gun: one pooled bullet the way the enemy faces, at once or, through the delayed
// signal, `delayAttackTime` seconds later (`delayAttackHardModeTime` on "hard").
class AgentFireProjectile : public engine::Behaviour {
public:
    BulletDataSO* bulletData = nullptr;
    engine::Ref<engine::GameObject> projectilePoint; // the muzzle; the own position when unset
    StringVariable* difficultySetting = nullptr;
    float delayAttackTime = 1.5f;
    float delayAttackHardModeTime = 0.8f;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Event<> OnDelayAttack;

    float delay() const { return _delayAttackTimeWait; }

    void Start() override;
    void Update() override;

    void FireProjectile();
    void FireDelayedProjectile() { _shootDelayedProjectile = true; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Ref<Bullet> _bullet;
    float _delayAttackTimeWait = 1.5f;
    bool _shootDelayedProjectile = false;
    float _timer = 0.0f;
};
