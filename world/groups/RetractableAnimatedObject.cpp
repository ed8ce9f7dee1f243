/*
 * Switches a spike between shown and hidden through one toggle, RetractObject. On a stand-alone
 * spike, OnEnable starts a wait, Update calls the toggle when it ends, and the callback at the end
 * of each animation raises the flag for the next wait. On any other spike those flags are not
 * raised, so Update returns at once and the toggle is left to a caller such as a group controller.
 */
#include "world/groups/RetractableAnimatedObject.h"

#include "core/audio/SimpleAudioEvent.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

void RetractableAnimatedObject::Awake() { _animator = GetComponent<engine::Animator>(); }

void RetractableAnimatedObject::OnEnable() {
    if (standAlone) _revealObject = true;
}

void RetractableAnimatedObject::OnDisable() {
    if (!standAlone) return;
    _revealObject = false;
    _hideObject = false;
    // A wait that was cut short starts again from zero when the object is next enabled.
    _timer = 0.0f;
    SetAnimState(2);
}

void RetractableAnimatedObject::SetAnimState(int state) {
    if (_animator) _animator->SetInteger("AnimState", state);
}

void RetractableAnimatedObject::Update() {
    if (!_revealObject && !_hideObject) return;
    _timer += engine::Time::deltaTime();
    // The wait must be exceeded, not just reached: at 0.25 s a frame, a startTime of 1 ends on the
    // fifth frame, at 1.25.
    if (_timer <= (_revealObject ? startTime : retractTime)) return;
    _timer = 0.0f;
    _revealObject = false;
    _hideObject = false;
    RetractObject();
}

void RetractableAnimatedObject::RetractObject() {
    // _hasAnimated decides the direction, not the flag that ended the wait. The sound goes with
    // the reveal only.
    if (_hasAnimated) {
        SetAnimState(2);
        _hasAnimated = false;
        return;
    }
    SetAnimState(1);
    _hasAnimated = true;
    if (spikeAudioEvent && audioSource) spikeAudioEvent->Play(audioSource.Get());
}

void RetractableAnimatedObject::RetractObjectFromAnimation() {
    if (standAlone) _hideObject = true;
}

void RetractableAnimatedObject::RevealObjectFromAnimation() {
    if (standAlone) _revealObject = true;
}

void RetractableAnimatedObject::Reflect(engine::TypeRegistry& registry) {
    registry.Add<RetractableAnimatedObject, engine::Behaviour>("RetractableAnimatedObject")
        .Field("standAlone", &RetractableAnimatedObject::standAlone)
        .Field("startTime", &RetractableAnimatedObject::startTime)
        .Field("retractTime", &RetractableAnimatedObject::retractTime)
        .Field("audioSource", &RetractableAnimatedObject::audioSource)
        .Field("spikeAudioEvent", &RetractableAnimatedObject::spikeAudioEvent)
        .Method("RetractObjectFromAnimation", &RetractableAnimatedObject::RetractObjectFromAnimation)
        .Method("RevealObjectFromAnimation", &RetractableAnimatedObject::RevealObjectFromAnimation);
}
