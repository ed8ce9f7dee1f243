/*
 * Declares the shield's scene settings, its start and end events, and the private timing state
 * that Update advances and EndForceField resets.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
class SpriteRenderer;
class TypeRegistry;
} // namespace engine

class BoolVariable;
class GameEvent;

// The timed shield around the hero: while it is up the hero's collider sits on the invincible
// layer; in its last seconds the shield fades out.
class ForceFieldController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> colliderObject;
    float forceFieldDuration = 10.0f;
    // Optional, like OnForceFieldEnd: each use checks for null first.
    BoolVariable* ringOfFireStatus = nullptr;
    engine::Ref<engine::AudioSource> audioSource;
    GameEvent* OnForceFieldEnd = nullptr;
    engine::Event<> OnForceFieldStartEvent;
    engine::Event<> OnForceFieldEndEvent;

    bool ForceFieldEnabled() const { return _forceFieldEnabled; }
    int SecondsLeft() const { return _secondsElapsed; }

    void ToggleForceField(bool on);
    void PauseForceField(bool paused) { _forceFieldPaused = paused; }
    void ToggleAudioOnPause();

    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
    static void Reflect(engine::TypeRegistry& registry);

private:
    void EndForceField();
    void SetAlpha(float alpha);
    void MoveCollider(const char* layer);

    engine::Ref<engine::SpriteRenderer> _sprite;
    bool _forceFieldEnabled = false;
    // Time the shield has been up, compared with forceFieldDuration.
    float _timer = 0.0f;
    // Stops the timing in Update without taking the shield down.
    bool _forceFieldPaused = false;
    // Time gathered towards the next tick of _secondsElapsed.
    float _timeElapsed = 0.0f;
    // Counts down, not up: 10 after a reset and one less per tick, which is why SecondsLeft
    // returns it directly.
    int _secondsElapsed = 10;
    engine::Color _spriteColor{1, 1, 1, 1};
};
