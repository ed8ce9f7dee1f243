/*
 * Turns a call by name into an event: each public Invoke method passes its own event to Relay,
 * which fires it or drops it depending on one shared switch. The methods hold no logic of their
 * own, so a rule for all cues belongs in Relay.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace engine {
class TypeRegistry;
}

// Relays the sound cues of animation events to responses bound in the scene, while sound is
// switched on for it.
class AgentAnimationSounds : public engine::Behaviour {
public:
    // Read again at every cue, so a change takes effect from the next one; nothing here stops a
    // response that was already invoked.
    bool playSound = true;
    engine::Event<> InvokeAnimationSoundEvent;
    engine::Event<> InvokeAnimationSoundEndEvent;
    engine::Event<> InvokeAnimationAttackSoundEvent;
    engine::Event<> InvokeAnimationScreamSoundEvent;
    engine::Event<> InvokeAnimationIdleSoundEvent;
    engine::Event<> InvokeAnimationStompSoundEvent;
    engine::Event<> InvokeFrameAnimationSoundEvent;
    engine::Event<> InvokeFrameAnimationSecondarySoundEvent;

    void InvokeAnimationSound() { Relay(InvokeAnimationSoundEvent); }
    void InvokeAnimationSoundEnd() { Relay(InvokeAnimationSoundEndEvent); }
    void InvokeAnimationAttackSound() { Relay(InvokeAnimationAttackSoundEvent); }
    void InvokeAnimationScreamSound() { Relay(InvokeAnimationScreamSoundEvent); }
    void InvokeAnimationIdleSound() { Relay(InvokeAnimationIdleSoundEvent); }
    void InvokeAnimationStompSound() { Relay(InvokeAnimationStompSoundEvent); }
    void InvokeFrameAnimationSound() { Relay(InvokeFrameAnimationSoundEvent); }
    void InvokeFrameAnimationSecondarySound() { Relay(InvokeFrameAnimationSecondarySoundEvent); }

    static void Reflect(engine::TypeRegistry& registry);

private:
    // A cue that arrives while the switch is off is lost, not queued for later.
    void Relay(const engine::Event<>& event) const {
        if (playSound) event.Invoke();
    }
};
