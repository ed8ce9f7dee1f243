/*
 * Runs a shield that ToggleForceField raises and Update times out. Start and end each change the
 * same things together: the enabled flag, the shared BoolVariable, the collider layer, the sprite
 * alpha, the sound and the events. EndForceField is the single way down, both for an explicit
 * switch-off and for a timeout.
 */
#include "hero/health/ForceFieldController.h"

#include "core/events/GameEvent.h"
#include "core/values/BoolVariable.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

void ForceFieldController::Awake() {
    _sprite = GetComponent<engine::SpriteRenderer>();
    if (_sprite) _spriteColor = _sprite->color;
}

void ForceFieldController::OnApplicationQuit() {
    // The flag is held in a BoolVariable outside this component, so it is cleared here in case the
    // application quits with the shield up.
    if (ringOfFireStatus) ringOfFireStatus->SetValue(false);
}

void ForceFieldController::SetAlpha(float alpha) {
    // Only alpha changes; red, green and blue stay as Awake read them from the sprite.
    _spriteColor.a = alpha;
    if (_sprite) _sprite->SetColor(_spriteColor);
}

void ForceFieldController::MoveCollider(const char* layer) {
    int index = engine::LayerMask::NameToLayer(layer);
    // A negative index means no such layer, and the collider then stays where it is.
    if (colliderObject && index >= 0) colliderObject->SetLayer(index);
}

void ForceFieldController::ToggleForceField(bool on) {
    // Ending first refills the count and the timer, so switching on while the shield is already up
    // starts it afresh. End listeners are therefore called before each start as well.
    EndForceField();
    if (!on) return;
    _forceFieldEnabled = true;
    if (ringOfFireStatus) ringOfFireStatus->SetValue(true);
    _timer = 0.0f;
    SetAlpha(1.0f);
    MoveCollider("PlayerInvincible");
    OnForceFieldStartEvent.Invoke();
    if (audioSource) audioSource->Play();
}

void ForceFieldController::EndForceField() {
    _secondsElapsed = 10;
    _forceFieldEnabled = false;
    _timer = 0.0f;
    SetAlpha(1.0f);
    MoveCollider("Player");
    OnForceFieldEndEvent.Invoke();
    if (OnForceFieldEnd) OnForceFieldEnd->Raise();
    if (ringOfFireStatus) ringOfFireStatus->SetValue(false);
    if (audioSource) audioSource->Stop();
}

void ForceFieldController::Update() {
    // Pausing freezes the timer and the fade together, while the collider stays on its current
    // layer.
    if (!_forceFieldEnabled || _forceFieldPaused) return;
    if (_timer >= forceFieldDuration) {
        EndForceField();
        return;
    }
    float dt = engine::Time::deltaTime();
    _timeElapsed += dt;
    if (_timeElapsed >= 1.0f) {
        _timeElapsed = 0.0f;
        // From a count of 10, the eighth tick reaches 2 and gives alpha 0.6, the ninth gives 0.4
        // and the tenth 0.2.
        --_secondsElapsed;
        // The last three seconds fade the shield out.
        if (_secondsElapsed == 2)
            SetAlpha(0.6f);
        else if (_secondsElapsed == 1)
            SetAlpha(0.4f);
        else if (_secondsElapsed <= 0)
            SetAlpha(0.2f);
    }
    _timer += dt;
}

void ForceFieldController::ToggleAudioOnPause() {
    if (!_forceFieldEnabled || !audioSource) return;
    // The time scale is read at the moment of the call, so call this after the game has been
    // paused or resumed.
    if (engine::Time::timeScale() == 0.0f)
        audioSource->Pause();
    else if (engine::Time::timeScale() > 0.0f)
        audioSource->Play();
}

void ForceFieldController::Reflect(engine::TypeRegistry& registry) {
    using F = ForceFieldController;
    registry.Add<F, engine::Behaviour>("ForceFieldController")
        .Field("colliderObject", &F::colliderObject)
        .Field("forceFieldDuration", &F::forceFieldDuration)
        .Field("ringOfFireStatus", &F::ringOfFireStatus)
        .Field("audioSource", &F::audioSource)
        .Field("OnForceFieldEnd", &F::OnForceFieldEnd)
        .Field("OnForceFieldStartEvent", &F::OnForceFieldStartEvent)
        .Field("OnForceFieldEndEvent", &F::OnForceFieldEndEvent)
        .Method("ToggleForceField", &F::ToggleForceField)
        .Method("PauseForceField", &F::PauseForceField)
        .Method("ToggleAudioOnPause", &F::ToggleAudioOnPause);
}
