/*
 * Runs a switch from the hero's approach to the scene's delayed response. Each frame an overlap
 * test decides whether the hero is in the box, and only a change in that answer raises the events
 * that offer or withdraw the switch. TriggerSwitch does the throw: it flips the state, records it
 * in the shared data when saving is on, and starts a coroutine that hands over the target and
 * action after the wait. Start reads that record back, so a switch saved as "on" comes up already
 * thrown.
 */
#include "world/switches/SwitchController.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/data/GameManagerDataSO.h"
#include "core/data/LevelIdentityAssets.h"
#include "core/events/GameBoolEvent.h"
#include "core/events/GameEvent.h"
#include "core/events/SequenceGameEvent.h"
#include "core/events/SwitchGameEvent.h"
#include "core/interfaces/ISwitch.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Light2D.h"

void SwitchController::Awake() {
    _animator.Reset(GetComponent<engine::Animator>());
    _audioSource.Reset(GetComponent<engine::AudioSource>());
}

// The delay is copied once here, so a later change to eventTimeDelay does not affect
// DelayedResponse. A saved "off" matches neither branch and leaves the switch ready to throw.
void SwitchController::Start() {
    _wait = eventTimeDelay;
    if (!saveState || !switchData) return;
    if (switchData->State.empty()) {
        switchData->State = "off";
        SetAnimState(1);
    } else if (switchData->State == "on") {
        // Thrown earlier in this run: shown thrown at once; its target is set on the first frame,
        // after every start, so a gate later in the scene does not close itself again.
        ActivateSwitch();
        _restoreTarget = true;
    }
}

// The flag is cleared first so this runs for one frame only. A target without an ISwitch on it or
// its children is left alone.
void SwitchController::RestoreTarget() {
    _restoreTarget = false;
    if (engine::GameObject* target = targetObject.Get()) {
        if (ISwitch* gate = target->GetComponentInChildren<ISwitch>()) gate->SetState("on");
    }
}

void SwitchController::SetAnimState(int value) {
    if (_animator) _animator->SetInteger("AnimState", value);
}

// Shared by a real throw and by the restore in Start, so it changes only state and looks; sound,
// events and the sequence belong in TriggerSwitch.
void SwitchController::ActivateSwitch() {
    SetAnimState(0);
    _isSwitched = true;
    if (engine::Light2D* light = switchLight.Get()) {
        light->SetIntensity(0.0f);
        light->SetEnabled(false);
    }
}

void SwitchController::Update() {
    if (_restoreTarget) RestoreTarget();
    engine::Vector3 at = transform().position();
    // One slot is enough, as only "more than zero hits" matters; it is emptied so that it does not
    // hold last frame's collider.
    _colliders[0].Reset();
    _onPlayer = engine::Physics2D::OverlapBoxNonAlloc({at.x, at.y}, collisionSize, 0.0f, _colliders, player) > 0;
    // _updateBtn remembers that the entry was handled: a hero who stands here for 100 frames
    // raises the events once, on the first.
    if (_onPlayer && !_updateBtn) {
        _updateBtn = true;
        bool spentOneTime = _isSwitched && !multiSwitch;
        if (!spentOneTime) {
            if (CaptureSwitchEvent) CaptureSwitchEvent->RaiseSwitch(this);
            if (ActivateSwitchEvent) ActivateSwitchEvent->RaiseGameBoolEvent(true);
        }
    } else if (!_onPlayer && _updateBtn) {
        _updateBtn = false;
        if (RemoveActiveSwitchEvent) RemoveActiveSwitchEvent->Raise();
        if (ActivateSwitchEvent) ActivateSwitchEvent->RaiseGameBoolEvent(false);
    }
}

void SwitchController::TriggerSwitch() {
    std::string action;
    if (!_isSwitched) {
        ActivateSwitch();
        action = "on";
        // A one-time switch is withdrawn at once, because Update would do so only when the hero
        // steps out.
        if (!multiSwitch) {
            if (ActivateSwitchEvent) ActivateSwitchEvent->RaiseGameBoolEvent(false);
            if (RemoveActiveSwitchEvent) RemoveActiveSwitchEvent->Raise();
        }
    } else if (multiSwitch) {
        _isSwitched = false;
        SetAnimState(0);
        action = "off";
    }
    // Still empty when a one-time switch is thrown again, so nothing is saved, played or started.
    if (action.empty()) return;
    if (saveState && switchData) switchData->State = action;
    if (clickSoundEvent) clickSoundEvent->Play(_audioSource.Get());
    // The sequence runs only when a response will bring the camera back and clear it; an unwired
    // switch must not lock every other switch and spawner for the rest of the level.
    if (SwitchOnEvent.Empty()) return;
    StartRoutine(DelayedResponse(action), "DelayedResponse");
    if (gameData) gameData->GameSequenceActive = true;
    if (GameSequenceEvent) GameSequenceEvent->RaiseSequenceEvent(true);
}

// The action is taken by value because the coroutine outlives the caller's string; the target is
// looked up after the wait, not at the throw.
engine::Routine SwitchController::DelayedResponse(std::string action) {
    co_await engine::WaitForSeconds{_wait};
    SwitchOnEvent.Invoke(targetObject.Get(), action);
}

// An empty state counts as never used, so the next Start with saving on writes "off" again.
void SwitchController::ResetSwitch() {
    if (switchData) switchData->State.clear();
}

void SwitchController::OnApplicationQuit() {
    if (saveState && switchData) ResetSwitch();
}

void SwitchController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<SwitchController, engine::Behaviour>("SwitchController")
        .Field("gameData", &SwitchController::gameData)
        .Field("switchData", &SwitchController::switchData)
        .Field("saveState", &SwitchController::saveState)
        .Field("player", &SwitchController::player)
        .Field("debugColor", &SwitchController::debugColor)
        .Field("collisionSize", &SwitchController::collisionSize)
        .Field("multiSwitch", &SwitchController::multiSwitch)
        .Field("targetObject", &SwitchController::targetObject)
        .Field("eventTimeDelay", &SwitchController::eventTimeDelay)
        .Field("clickSoundEvent", &SwitchController::clickSoundEvent)
        .Field("switchLight", &SwitchController::switchLight)
        .Field("CaptureSwitchEvent", &SwitchController::CaptureSwitchEvent)
        .Field("GameSequenceEvent", &SwitchController::GameSequenceEvent)
        .Field("RemoveActiveSwitchEvent", &SwitchController::RemoveActiveSwitchEvent)
        .Field("ActivateSwitchEvent", &SwitchController::ActivateSwitchEvent)
        .Field("SwitchOnEvent", &SwitchController::SwitchOnEvent)
        .Field("SwitchOffEvent", &SwitchController::SwitchOffEvent)
        .Method("TriggerSwitch", &SwitchController::TriggerSwitch)
        .Method("ResetSwitch", &SwitchController::ResetSwitch);
}
