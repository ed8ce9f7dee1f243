/*
 * Draws one entry with a chance proportional to its weight and passes the play request, override
 * included, to that entry's event. The choice is not remembered, so Stop acts on the source
 * itself.
 */
#include "core/audio/CompositeAudioEvent.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"

void CompositeAudioEvent::CompositeEntry::Reflect(engine::TypeBuilder<CompositeEntry>& builder) {
    builder.Field("Event", &CompositeEntry::Event).Field("Weight", &CompositeEntry::Weight);
}

void CompositeAudioEvent::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CompositeAudioEvent, AudioEvent>("CompositeAudioEvent")
        .Field("Entries", &CompositeAudioEvent::Entries);
}

void CompositeAudioEvent::Play(engine::AudioSource* source, bool overrideVolume, float volumeOverride) {
    float sum = 0.0f;
    for (const CompositeEntry& entry : Entries) sum += entry.Weight;
    // The draw is walked down the list by subtracting weights. With weights 1 and 3 and a draw of
    // 2.5, the first entry is passed, 1.5 remains, and the second is chosen.
    float r = engine::Random::Range(0.0f, sum);
    const CompositeEntry* chosen = nullptr;
    for (const CompositeEntry& entry : Entries) {
        if (r <= entry.Weight) {
            chosen = &entry;
            break;
        }
        r -= entry.Weight;
    }
    // A draw of the whole sum can end a rounding error past the last weight: that is the last entry.
    for (auto it = Entries.rbegin(); !chosen && it != Entries.rend(); ++it) {
        if (it->Weight > 0.0f) chosen = &*it;
    }
    // An empty list plays nothing. An entry without an event can still be drawn and then means
    // silence, as there is no second draw.
    if (chosen && chosen->Event) chosen->Event->Play(source, overrideVolume, volumeOverride);
}

void CompositeAudioEvent::Stop(engine::AudioSource* source) {
    if (source) source->Stop();
}
