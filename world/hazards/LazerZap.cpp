/*
 * Offers a beam's animation two calls by name: one plays the sound if a sound and an active,
 * enabled source are present, the other invokes lazerZapEnd so listeners learn the beam has
 * finished.
 */
#include "world/hazards/LazerZap.h"

#include "core/audio/SimpleAudioEvent.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"

void LazerZap::PlayLazerAnimationSound() {
    if (audioSource && audioSource->isActiveAndEnabled() && lazerSound) lazerSound->Play(audioSource.Get());
}

void LazerZap::Reflect(engine::TypeRegistry& registry) {
    registry.Add<LazerZap, engine::Behaviour>("LazerZap")
        .Field("lazerSound", &LazerZap::lazerSound)
        .Field("audioSource", &LazerZap::audioSource)
        .Field("lazerZapEnd", &LazerZap::lazerZapEnd)
        .Method("PlayLazerAnimationSound", &LazerZap::PlayLazerAnimationSound)
        .Method("LazerAnimationEnd", &LazerZap::LazerAnimationEnd);
}
