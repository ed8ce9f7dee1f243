#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"

#include <array>
#include <string>

namespace engine {
class Animator;
class AudioSource;
class Collider2D;
class GameObject;
class Light2D;
class TypeRegistry;
} // namespace engine
class GameBoolEvent;
class GameEvent;
class GameManagerDataSO;
class SequenceGameEvent;
class SimpleAudioEvent;
class SwitchDataSO;
class SwitchGameEvent;

// A switch the hero throws: while the hero stands in its box it offers itself as the active
// switch (the HUD shows the switch button); thrown, it marks a scripted sequence as running and
// after a delay hands its target and the action ("on" or "off") to the scene.
class SwitchController : public engine::Behaviour {
public:
    GameManagerDataSO* gameData = nullptr;
    SwitchDataSO* switchData = nullptr;
    bool saveState = false;
    engine::LayerMask player;
    engine::Color debugColor{1, 0, 0, 1};
    engine::Vector2 collisionSize{10, 10};
    bool multiSwitch = false;
    engine::Ref<engine::GameObject> targetObject;
    float eventTimeDelay = 1.0f;
    SimpleAudioEvent* clickSoundEvent = nullptr;
    engine::Ref<engine::Light2D> switchLight;
    SwitchGameEvent* CaptureSwitchEvent = nullptr;
    SequenceGameEvent* GameSequenceEvent = nullptr;
    GameEvent* RemoveActiveSwitchEvent = nullptr;
    GameBoolEvent* ActivateSwitchEvent = nullptr;
    engine::Event<engine::GameObject*, std::string> SwitchOnEvent;
    engine::Event<engine::GameObject*, std::string> SwitchOffEvent; // never invoked

    bool isSwitched() const { return _isSwitched; }
    bool onPlayer() const { return _onPlayer; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void TriggerSwitch();
    void ResetSwitch();
    void OnApplicationQuit() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void ActivateSwitch();
    void SetAnimState(int value);
    void RestoreTarget();
    engine::Routine DelayedResponse(std::string action);

    bool _isSwitched = false;
    bool _restoreTarget = false;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::AudioSource> _audioSource;
    bool _onPlayer = false;
    bool _updateBtn = false;
    float _wait = 1.0f;
    std::array<engine::Ref<engine::Collider2D>, 1> _colliders;
};
