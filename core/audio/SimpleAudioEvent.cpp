/*
 * Sets a source up with a random clip, volume and pitch and plays it there or at a point. Play and
 * PlayClipAtPoint share Prepare, while PlayFadeAudio does its own setup to start silent. An empty
 * clip list ends each of them before any random draw.
 */
#include "core/audio/SimpleAudioEvent.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"

void SimpleAudioEvent::Reflect(engine::TypeRegistry& registry) {
    registry.Add<SimpleAudioEvent, AudioEvent>("SimpleAudioEvent")
        .Field("clips", &SimpleAudioEvent::clips)
        .Field("volume", &SimpleAudioEvent::volume)
        .Field("pitch", &SimpleAudioEvent::pitch);
}

bool SimpleAudioEvent::Prepare(engine::AudioSource& source, bool overrideVolume, float volumeOverride) {
    if (clips.empty()) return false;
    // The upper bound is the list's size, so the integer Range must leave it out: three clips give
    // 0, 1 or 2.
    source.SetClip(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
    source.SetVolume(volume.Random());
    // The draw above is made all the same, so an override does not shift the pitches that follow.
    if (overrideVolume) source.SetVolume(volumeOverride);
    source.SetPitch(pitch.Random());
    return true;
}

void SimpleAudioEvent::Play(engine::AudioSource* source, bool overrideVolume, float volumeOverride) {
    if (source && Prepare(*source, overrideVolume, volumeOverride)) source->Play();
}

void SimpleAudioEvent::PlayClipAtPoint(engine::AudioSource* source, engine::Vector3 position, bool overrideVolume,
                                       float volumeOverride) {
    if (source && Prepare(*source, overrideVolume, volumeOverride)) {
        // Only the clip and the position are passed on; the given source is not started.
        engine::AudioSource::PlayClipAtPoint(source->clip(), position);
    }
}

void SimpleAudioEvent::PlayFadeAudio(engine::AudioSource* source) {
    if (!source || clips.empty()) return;
    source->SetClip(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
    // Starts silent, and nothing here raises the volume; that is left to the caller. No volume is
    // drawn, so this takes one random draw fewer than Play.
    source->SetVolume(0.0f);
    source->SetPitch(pitch.Random());
    source->Play();
}

void SimpleAudioEvent::Stop(engine::AudioSource* source) {
    if (source) source->Stop();
}
