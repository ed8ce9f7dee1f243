/*
 * Declares a gate whose state is text while its animation runs on numbers. The private animator
 * and shake helpers tolerate a missing component, so the public operations can call them without a
 * check of their own.
 */
#pragma once

#include "core/interfaces/ISwitch.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class Animator;
class AudioSource;
class TypeRegistry;
} // namespace engine
class BannerDataSO;
class ShakeTransform;
class SimpleAudioEvent;

// Gate::Start turns opened into "on" and closed into "off".
enum class StartingState { opened = 0, closed = 1 };

// A gate a switch opens ("on") and closes ("off"). The animation moments call the sound, shake and
// sequence-end operations; the ends answer the scene after a pause.
class Gate : public engine::Behaviour, public ISwitch {
public:
    StartingState startingState = StartingState::closed;
    int ID = 0; // not read
    BannerDataSO* bannerData = nullptr;
    engine::Ref<engine::AudioSource> audioSource;
    SimpleAudioEvent* gateSoundOpen = nullptr;
    SimpleAudioEvent* gateSoundClose = nullptr;
    // Seconds between the end of a sequence and its event; Start copies the value into _wait.
    float sequenceWaitTime = 1.0f;
    // Lets both sound methods start the ShakeTransform found on the gate.
    bool shakeCamera = true;
    engine::Event<> openSequenceEnd;
    engine::Event<> closeSequenceEnd;
    // Carries the val given to ShowDialogueMessage together with bannerData.
    engine::Event<bool, BannerDataSO*> OnTipEvent;

    const std::string& state() const { return _state; }

    void Awake() override;
    void Start() override;
    void SetState(const std::string& state) override;
    void PlayOpenSound();
    void PlayCloseSound();
    void OpenSequenceEnd();
    void CloseSequenceEnd();
    void DropGateSequence();
    void RaiseGateSequence();
    void ShowDialogueMessage(bool val);
    void ResetGate();

    static void Reflect(engine::TypeRegistry& registry);

private:
    void SetAnimState(int value);
    void StartShake();
    void StopShake();
    engine::Routine AfterWait(bool opened);

    engine::Ref<ShakeTransform> _shakeObject;
    engine::Ref<engine::Animator> _animator;
    float _wait = 1.0f;
    // Holds "off" until Start sets it from startingState.
    std::string _state = "off";
};
