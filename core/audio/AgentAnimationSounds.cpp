/*
 * Describes AgentAnimationSounds to the type registry: the sound switch and the events become
 * fields, the relay functions become methods. The two groups pair up by name, so the method
 * InvokeAnimationSound fires the field InvokeAnimationSoundEvent.
 */
#include "core/audio/AgentAnimationSounds.h"

#include "engine/reflection/TypeBuilder.h"

void AgentAnimationSounds::Reflect(engine::TypeRegistry& registry) {
    using A = AgentAnimationSounds;
    // The registered names are plain strings, so renaming a C++ member does not change them. A new
    // cue needs three things in step: an event, a relay method in the header, and a Field and
    // Method entry here.
    registry.Add<A, engine::Behaviour>("AgentAnimationSounds")
        .Field("playSound", &A::playSound)
        .Field("InvokeAnimationSoundEvent", &A::InvokeAnimationSoundEvent)
        .Field("InvokeAnimationSoundEndEvent", &A::InvokeAnimationSoundEndEvent)
        .Field("InvokeAnimationAttackSoundEvent", &A::InvokeAnimationAttackSoundEvent)
        .Field("InvokeAnimationScreamSoundEvent", &A::InvokeAnimationScreamSoundEvent)
        .Field("InvokeAnimationIdleSoundEvent", &A::InvokeAnimationIdleSoundEvent)
        .Field("InvokeAnimationStompSoundEvent", &A::InvokeAnimationStompSoundEvent)
        .Field("InvokeFrameAnimationSoundEvent", &A::InvokeFrameAnimationSoundEvent)
        .Field("InvokeFrameAnimationSecondarySoundEvent", &A::InvokeFrameAnimationSecondarySoundEvent)
        .Method("InvokeAnimationSound", &A::InvokeAnimationSound)
        .Method("InvokeAnimationSoundEnd", &A::InvokeAnimationSoundEnd)
        .Method("InvokeAnimationAttackSound", &A::InvokeAnimationAttackSound)
        .Method("InvokeAnimationScreamSound", &A::InvokeAnimationScreamSound)
        .Method("InvokeAnimationIdleSound", &A::InvokeAnimationIdleSound)
        .Method("InvokeAnimationStompSound", &A::InvokeAnimationStompSound)
        .Method("InvokeFrameAnimationSound", &A::InvokeFrameAnimationSound)
        .Method("InvokeFrameAnimationSecondarySound", &A::InvokeFrameAnimationSecondarySound);
}
