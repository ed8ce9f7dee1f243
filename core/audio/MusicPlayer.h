#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Callback.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class TypeRegistry;
} // namespace engine

// Plays the scene's music on one source of its own: a soundtrack by index, the level-cleared and
// death jingles, and volume fades in real-time steps, so fades carry on under the pause screen.
class MusicPlayer : public engine::Behaviour {
public:
    static constexpr const char* kMixerName = "GameMixer";
    static constexpr float kFadeStep = 0.1f; // seconds of real time between volume steps

    engine::Ref<engine::AudioSource> introAudioSource;
    std::vector<engine::AudioClip*> soundTracks; // 5: the game ending, 6: the credits
    std::vector<engine::AudioClip*> endLevelTracks;
    std::vector<engine::AudioClip*> deathTracks;
    engine::Ref<engine::AudioSource> soundTrackSource;
    // Raised once a non-looping soundtrack has played for its clip's length.
    engine::Callback<> OnTrackEndEvent;
    bool keepFadingIn = false;
    bool keepFadingOut = false;
    engine::AudioMixer* audioMixer = nullptr;
    std::vector<engine::AudioMixerGroup*> audioMixGroup;
    bool lowAudio = false;

    void Start() override;

    void PlaySoundTrack(int trackIndex, bool loopAudio, bool fadeIn, float fadeSpeed, float volume, float delay,
                        bool introTrack);
    void PlayEndLevelTrack(int trackIndex, float volume);
    void PlayDeathTrack(int trackIndex, float volume);
    void PauseAudio(bool val);
    void FadeInAudio(float speed, float volume);
    void FadeOutAudio(float speed, float minVolume);
    void FadeOutAudioFinalBoss();
    void ClearAudio();
    void PlayGameEndingTrack();
    void PlayCreditsTrack();
    int GetTotalTracks() const { return static_cast<int>(soundTracks.size()); }

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Routine PlayTrack(int trackIndex, bool loopAudio, bool fadeIn, float fadeSpeed, float volume, float delay);
    engine::Routine FadeIn(float speed, float maxVolume);
    engine::Routine FadeOut(float speed, float minVolume);
    engine::Routine TrackEnd(float length);
    void RouteTo(const std::string& groupName);
    void PlayJingle(const std::vector<engine::AudioClip*>& clips, int trackIndex, float volume);
    static engine::AudioClip* ClipAt(const std::vector<engine::AudioClip*>& clips, int index);
};
