/*
 * Keeps the gate's logical state beside its animator's AnimState number. SetState writes both at
 * once, while RaiseGateSequence and DropGateSequence send a number alone, and the state follows
 * when OpenSequenceEnd or CloseSequenceEnd is called. Those two then wait before raising the event
 * that tells the scene. Awake has to run before Start, because Start already drives the animator.
 */
#include "world/switches/Gate.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/camera/CameraNoiseShake.h"
#include "core/data/LevelIdentityAssets.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "world/motion/ShakeTransform.h"

void Gate::Awake() {
    _animator.Reset(GetComponent<engine::Animator>());
    _shakeObject.Reset(GetComponent<ShakeTransform>());
}

void Gate::Start() {
    // Read once here, so a later change to sequenceWaitTime does not alter the pause.
    _wait = sequenceWaitTime;
    SetState(startingState == StartingState::opened ? "on" : "off");
}

void Gate::SetAnimState(int value) {
    if (_animator) _animator->SetInteger("AnimState", value);
}

// Whatever text comes in is stored, but just "off" (0) and "on" (3) reach the animator; other text
// leaves the animation as it is.
void Gate::SetState(const std::string& state) {
    _state = state;
    if (state == "off") SetAnimState(0);
    if (state == "on") SetAnimState(3);
}

// Leaves _state alone, so state() reports the old value while the animation runs.
void Gate::RaiseGateSequence() { SetAnimState(1); }
void Gate::DropGateSequence() { SetAnimState(2); }

// A gate without a transform shake shakes nothing.
void Gate::StartShake() {
    if (_shakeObject) _shakeObject->StartShake();
}

void Gate::StopShake() {
    if (_shakeObject) _shakeObject->StopShake();
}

void Gate::PlayOpenSound() {
    if (gateSoundOpen && audioSource) gateSoundOpen->Play(audioSource.Get());
    // Kept outside the sound check, so a gate without a sound or source still shakes.
    if (shakeCamera) StartShake();
}

void Gate::PlayCloseSound() {
    if (gateSoundClose && audioSource) gateSoundClose->Play(audioSource.Get());
    if (shakeCamera) StartShake();
}

void Gate::OpenSequenceEnd() {
    // Set before the pause, so state() already says "on" while openSequenceEnd is still to come.
    _state = "on";
    CameraNoiseShake::StopCamera();
    if (_shakeObject && _shakeObject->enabled()) StopShake();
    StartRoutine(AfterWait(true), "OpenSequenceEnd");
}

void Gate::CloseSequenceEnd() {
    _state = "off";
    if (shakeCamera) StopShake();
    StartRoutine(AfterWait(false), "CloseSequenceEnd");
}

// The coroutine holds its own copy of opened, so the event matches the sequence that ended even if
// _state changes during the wait.
engine::Routine Gate::AfterWait(bool opened) {
    co_await engine::WaitForSeconds{_wait};
    if (opened)
        openSequenceEnd.Invoke();
    else
        closeSequenceEnd.Invoke();
}

void Gate::ShowDialogueMessage(bool val) {
    if (bannerData && _state == "off") OnTipEvent.Invoke(val, bannerData);
}

// Changes the stored values alone; the animator keeps its number until the next SetState or
// sequence call.
void Gate::ResetGate() {
    startingState = StartingState::closed;
    _state = "off";
}

void Gate::Reflect(engine::TypeRegistry& registry) {
    registry.Add<Gate, engine::Behaviour>("Gate")
        .Field("startingState", &Gate::startingState)
        .Field("ID", &Gate::ID)
        .Field("bannerData", &Gate::bannerData)
        .Field("audioSource", &Gate::audioSource)
        .Field("gateSoundOpen", &Gate::gateSoundOpen)
        .Field("gateSoundClose", &Gate::gateSoundClose)
        .Field("sequenceWaitTime", &Gate::sequenceWaitTime)
        .Field("shakeCamera", &Gate::shakeCamera)
        .Field("openSequenceEnd", &Gate::openSequenceEnd)
        .Field("closeSequenceEnd", &Gate::closeSequenceEnd)
        .Field("OnTipEvent", &Gate::OnTipEvent)
        .Method("SetState", &Gate::SetState)
        .Method("PlayOpenSound", &Gate::PlayOpenSound)
        .Method("PlayCloseSound", &Gate::PlayCloseSound)
        .Method("OpenSequenceEnd", &Gate::OpenSequenceEnd)
        .Method("CloseSequenceEnd", &Gate::CloseSequenceEnd)
        .Method("DropGateSequence", &Gate::DropGateSequence)
        .Method("RaiseGateSequence", &Gate::RaiseGateSequence)
        .Method("ShowDialogueMessage", &Gate::ShowDialogueMessage)
        .Method("ResetGate", &Gate::ResetGate);
}
