/*
 * Collision callbacks and the frame update share one mark: touching an object tagged Player marks
 * the block as pushed, and Update combines that mark with the horizontal speed to start or end the
 * push. Gravity is handled apart from this, by the callbacks alone. Start has to run first, since
 * it records the gravity scale that RestoreGravity puts back.
 */
#include "world/props/PushableObject.h"

#include "core/audio/AudioFader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"

#include <cmath>

void PushableObject::Awake() {
    _rb2d.Reset(GetComponent<engine::Rigidbody2D>());
    _audioSource.Reset(GetComponent<engine::AudioSource>());
}

void PushableObject::Start() {
    if (engine::Rigidbody2D* body = _rb2d.Get()) _defaultGravityScale = body->gravityScale();
    if (engine::AudioSource* source = _audioSource.Get()) {
        source->SetLoop(true);
        // Volume starts at 0 because FadeIn is the step that is given maxVolume.
        source->SetVolume(0.0f);
        source->SetClip(rollingSound);
    }
}

void PushableObject::RestoreGravity() {
    engine::Rigidbody2D* body = _rb2d.Get();
    if (body && body->gravityScale() != _defaultGravityScale) body->SetGravityScale(_defaultGravityScale);
}

void PushableObject::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other) return;
    if (other->CompareTag("Player")) {
        _isPushing = true;
    } else if (other->CompareTag("One_Way_Platforms")) {
        if (engine::Rigidbody2D* body = _rb2d.Get()) body->SetGravityScale(0.0f);
    } else {
        RestoreGravity();
    }
}

void PushableObject::OnCollisionStay2D(const engine::Collision2D& collision) {
    // Update clears the mark once the block is slow, so lasting contact has to set it again.
    if (collision.gameObject && collision.gameObject->CompareTag("Player")) _isPushing = true;
}

void PushableObject::OnCollisionExit2D(const engine::Collision2D&) { RestoreGravity(); }

void PushableObject::Update() {
    engine::Rigidbody2D* body = _rb2d.Get();
    float speed = body ? std::fabs(body->velocity().x) : 0.0f;
    // Two thresholds keep the sound from flickering: it starts above 10 and ends at 4 or below, so
    // at speed 7 a sounding block goes on and a silent one stays silent. The mark outlives the
    // contact, so a block that slides on after the hero lets go sounds until it slows to 4.
    if (speed > kStartSpeed && !_soundPlaying && _isPushing) {
        _soundPlaying = true;
        // The routines this class starts are fades; an old one has to stop, or two would run on
        // the same source.
        StopAllRoutines();
        if (_audioSource) StartRoutine(AudioFader::FadeIn(_audioSource, audioFadeInSpeed, maxVolume));
        OnPushStartEvent.Invoke();
    } else if (speed <= kStopSpeed && _isPushing) {
        // A silent block needs no fade: a hero leaning on a still block starts nothing each frame.
        bool wasPlaying = _soundPlaying;
        _soundPlaying = false;
        _isPushing = false;
        if (wasPlaying) {
            StopAllRoutines();
            if (_audioSource) StartRoutine(AudioFader::FadeOut(_audioSource, audioFadeOutSpeed));
        }
        OnPushEndEvent.Invoke();
    }
}

void PushableObject::Reflect(engine::TypeRegistry& registry) {
    registry.Add<PushableObject, engine::Behaviour>("PushableObject")
        .Field("rollingSound", &PushableObject::rollingSound)
        .Field("maxVolume", &PushableObject::maxVolume)
        .Field("audioFadeInSpeed", &PushableObject::audioFadeInSpeed)
        .Field("audioFadeOutSpeed", &PushableObject::audioFadeOutSpeed)
        .Field("OnPushStartEvent", &PushableObject::OnPushStartEvent)
        .Field("OnPushEndEvent", &PushableObject::OnPushEndEvent);
}
