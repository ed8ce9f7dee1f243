#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"
#include "engine/tween/Ease.h"
#include "interface/screens/ScreenInterfaces.h"
#include "interface/screens/TweenParams.h"

#include <vector>

namespace engine {
class AudioSource;
class Image;
class RectTransform;
class Tween;
class TypeRegistry;
} // namespace engine
class MenuDataSO;
class MusicPlayer;
class SimpleAudioEvent;

namespace ScreenManagement {

// The axis a panel slides along: its anchored x (side panels) or y (panels dropping in).
enum class SlideAxis { X, Y };

// Base of every screen. Screens arrive and leave by sliding their panels on real time, so they
// keep moving while the game is paused; a panel's `...Positions` field holds its hidden
// coordinate in x and its shown coordinate in y.
class ScreenBase : public engine::Behaviour, public IScreen {
public:
    engine::Ref<MusicPlayer> musicPlayer;
    MenuDataSO* menuData = nullptr;
    engine::Ref<engine::Image> backgroundOverlay;
    engine::Ref<engine::Image> screenOverlay;
    float tweenEnterDelay = 2.0f;
    engine::Ease uiEasingIn = engine::Ease::BackOut;
    engine::Ease uiEasingOut = engine::Ease::BackIn;
    float easeInSpeed = 0.57f;
    float easeOutSpeed = 0.42f;
    float backgroundFadeAmount = 0.5f;
    float backgroundOverlayFadeSpeed = 0.5f;
    TweenParams tParmsIn;
    TweenParams tParmsOut;
    engine::Ref<engine::AudioSource> audioSource;
    SimpleAudioEvent* windowSwoosh = nullptr;
    SimpleAudioEvent* windowSwooshClose = nullptr;

    void Awake() override;
    void Enter() override = 0;
    void Exit() override = 0;

    // Steps the source's volume down (or up) by `speed` every 0.1 s of real time until it is at
    // `minVolume`, which for a fade-in is the volume it rises to. The bound is kept within 0..1
    // (the source's own range), and a newer fade of the same source stops the one before it.
    void FadeOutAudioSource(engine::AudioSource* source, float speed, float minVolume);
    void FadeInAudioSource(engine::AudioSource* source, float speed, float minVolume);

    static void Reflect(engine::TypeRegistry& registry);

protected:
    engine::Routine FadeOutExternalAudio(engine::Ref<engine::AudioSource> source, float speed, float minVolume);
    engine::Routine FadeInExternalAudio(engine::Ref<engine::AudioSource> source, float speed, float minVolume);

    // The common arrival and departure: a real-time slide of one panel to its shown (y) or hidden
    // (x) coordinate with this screen's duration and easing of that direction.
    engine::Tween& SlideIn(engine::RectTransform& panel, engine::Vector2 positions, SlideAxis axis);
    engine::Tween& SlideOut(engine::RectTransform& panel, engine::Vector2 positions, SlideAxis axis);
    // Dims the background overlay (when set) to backgroundFadeAmount, or clears it.
    void FadeBackgroundOverlay(bool show);
    // Shows the menu's lit or unlit mark on a state icon (when both are set).
    void ShowStateIcon(engine::Image* icon, bool lit) const;
    // The arrival and departure sounds, when both the sound and the source are set.
    void PlayWindowSwoosh();
    void PlayWindowSwooshClose();

private:
    struct AudioFade {
        engine::Ref<engine::AudioSource> source;
        engine::RoutineHandle routine;
    };
    void StopAudioFades(const engine::AudioSource& source);
    void TrackAudioFade(engine::AudioSource& source, engine::RoutineHandle routine);
    engine::Tween& Slide(engine::RectTransform& panel, float to, SlideAxis axis, float duration,
                         const TweenParams& params);

    engine::WaitForSecondsRealtime _audioWait{0.1f};
    std::vector<AudioFade> _audioFades;
};

} // namespace ScreenManagement
