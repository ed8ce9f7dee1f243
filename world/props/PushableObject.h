#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody2D;
class TypeRegistry;
} // namespace engine

// A block the hero pushes: it rolls with a fading sound while pushed fast enough, floats on one-way
// platforms (gravity off) and falls again elsewhere.
class PushableObject : public engine::Behaviour {
public:
    static constexpr float kStartSpeed = 10.0f;
    static constexpr float kStopSpeed = 4.0f;

    engine::AudioClip* rollingSound = nullptr;
    float maxVolume = 1.0f;
    float audioFadeInSpeed = 0.5f;
    float audioFadeOutSpeed = 0.5f;
    engine::Event<> OnPushStartEvent;
    engine::Event<> OnPushEndEvent;

    bool isPushing() const { return _isPushing; }
    bool soundPlaying() const { return _soundPlaying; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void RestoreGravity();

    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::Rigidbody2D> _rb2d;
    bool _soundPlaying = false;
    bool _isPushing = false;
    float _defaultGravityScale = 1.0f;
};
