#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class AudioSource;
class TypeRegistry;
} // namespace engine
class SimpleAudioEvent;

// A spike animated out and back: "AnimState" 1 reveals it, 2 retracts it. A stand-alone one
// reveals after startTime and hides retractTime after each reveal animation ends.
class RetractableAnimatedObject : public engine::Behaviour {
public:
    bool standAlone = false;
    float startTime = 1.0f;
    float retractTime = 1.0f;
    engine::Ref<engine::AudioSource> audioSource;
    SimpleAudioEvent* spikeAudioEvent = nullptr;

    void RetractObject();
    void RetractObjectFromAnimation(); // end of the reveal animation
    void RevealObjectFromAnimation();  // end of the retract animation
    bool revealed() const { return _hasAnimated; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void SetAnimState(int state);

    engine::Ref<engine::Animator> _animator;
    bool _hasAnimated = false;
    bool _revealObject = false;
    bool _hideObject = false;
    float _timer = 0.0f;
};
