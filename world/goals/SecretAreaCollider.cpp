/*
 * Opens and closes a covered area as the player enters and leaves its trigger. Each change flips
 * _isRevealed, tells the listeners, stops the opposite fade and starts its own. Hide and Show step
 * the shared alpha down or up, and Paint puts it on the tile layers.
 */
#include "world/goals/SecretAreaCollider.h"

#include "core/events/GameBoolEvent.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Tilemap.h"
#include "hero/Agent.h"

void SecretAreaCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    // Further entries while the area is already open are ignored, so events and fade start once
    // per opening.
    if (!other.CompareTag("Player") || _isRevealed) return;
    _isRevealed = true;
    OnCollisionEnter.Invoke();
    if (secretAreaCollisionEvent) secretAreaCollisionEvent->RaiseGameBoolEvent(true);
    // The opposite fade must end first, or both would pull the shared alpha in different
    // directions.
    StopRoutine(_show);
    _hide = StartRoutine(Hide());
}

void SecretAreaCollider::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    // A dying or teleporting hero leaves the area open.
    if (const Agent* agent = other.gameObject().GetComponentInParent<Agent>()) {
        // Leaving early keeps _isRevealed true: the next entry does nothing, and a later ordinary
        // exit can still close the area.
        const engine::CapsuleCollider2D* capsule = agent->capsuleCollider.Get();
        if (agent->AgentIsDead() || (capsule && !capsule->enabled())) return;
    }
    if (!_isRevealed) return;
    _isRevealed = false;
    OnCollisionExit.Invoke();
    if (secretAreaCollisionEvent) secretAreaCollisionEvent->RaiseGameBoolEvent(false);
    StopRoutine(_hide);
    _show = StartRoutine(Show());
}

// Both fades share the alpha, so one that is cut short goes on from where the other stopped.
engine::Routine SecretAreaCollider::Hide() {
    // From 1.0 in steps of 0.1 this takes about ten rounds, each after a wait. Repeated float
    // subtraction need not hit zero exactly, so the test is an inequality and the last value may
    // lie slightly past the end.
    while (_alphaColor > 0.0f) {
        co_await engine::WaitForSeconds{_wait};
        _alphaColor -= kStep;
        Paint();
    }
}

engine::Routine SecretAreaCollider::Show() {
    while (_alphaColor < 1.0f) {
        co_await engine::WaitForSeconds{_wait};
        _alphaColor += kStep;
        Paint();
    }
}

void SecretAreaCollider::Paint() {
    // White with a changing alpha replaces whatever tint a layer had before.
    _tileMapColor = {1.0f, 1.0f, 1.0f, _alphaColor};
    for (auto& map : tileMaps)
        if (map) map->SetColor(_tileMapColor);
}

void SecretAreaCollider::Reflect(engine::TypeRegistry& registry) {
    registry.Add<SecretAreaCollider, engine::Behaviour>("SecretAreaCollider")
        .Field("tileMaps", &SecretAreaCollider::tileMaps)
        .Field("animationTime", &SecretAreaCollider::animationTime)
        .Field("secretAreaCollisionEvent", &SecretAreaCollider::secretAreaCollisionEvent)
        .Field("OnCollisionEnter", &SecretAreaCollider::OnCollisionEnter)
        .Field("OnCollisionExit", &SecretAreaCollider::OnCollisionExit);
}
