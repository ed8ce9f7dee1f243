#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class AudioSource;
class Collider2D;
class TypeRegistry;
} // namespace engine
class GameEvent;
class GameManagerDataSO;
class ObjectGameEvent;
class SimpleAudioEvent;

// A checkpoint flag: the hero's first touch raises it, announces the flag object (the spawn point
// controller saves it) and may refill the hero's health. Touched again it does nothing.
class CheckpointCollision : public engine::Behaviour {
public:
    GameManagerDataSO* gameManagerData = nullptr;
    SimpleAudioEvent* checkpointSound = nullptr;
    engine::Ref<engine::AudioSource> audioSource;
    bool applyFullHealth = false;
    ObjectGameEvent* checkpointObjectEvent = nullptr;
    GameEvent* CheckpointTriggeredEvent = nullptr;

    bool checkpointActive() const { return _checkpointActive; }

    void Awake() override;
    void Start() override;
    void OnBannerEnter(engine::Collider2D* collider);
    void ActivateCheckpointOnLoad();

    static void Reflect(engine::TypeRegistry& registry);

private:
    void SetAnimState(int value);
    void RefillHealth(engine::Collider2D* collider);

    engine::Ref<engine::Animator> _animator;
    bool _checkpointActive = false;
};
