/*
 * Gives screens their shared motion, sound and volume fades. Awake prepares the tween parameters
 * that SlideIn and SlideOut later hand to Slide, so it has to run before a screen enters. A volume
 * fade is a routine that steps the source and then waits; each screen lists the fades it started,
 * and a new fade first asks the screens to stop older ones on the same source. The overlay, icon
 * and sound helpers do nothing when their references are unset.
 */
#include "interface/screens/ScreenBase.h"

#include "core/audio/MusicPlayer.h"
#include "core/audio/SimpleAudioEvent.h"
#include "core/data/MenuDataSO.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace ScreenManagement {

// Slide reads the parameters built here, not the easing fields, so a later change of uiEasingIn or
// uiEasingOut has no effect on it. A subclass that overrides Awake must call this one.
void ScreenBase::Awake() {
    tParmsIn = TweenParams{uiEasingIn, true};
    tParmsOut = TweenParams{uiEasingOut, true};
    _audioWait = engine::WaitForSecondsRealtime{0.1f};
    // The search is a fallback: a player set beforehand is kept.
    if (!musicPlayer) musicPlayer = runtime().FindObjectOfType<MusicPlayer>();
}

void ScreenBase::FadeOutAudioSource(engine::AudioSource* source, float speed, float minVolume) {
    if (!source) return;
    // The older fade may belong to another screen's list, and two routines would pull the same
    // volume in turn. Stopping comes before starting, or the new fade would be stopped as well.
    for (ScreenBase* screen : runtime().FindObjectsOfType<ScreenBase>(true)) screen->StopAudioFades(*source);
    // The clamp lets the loop end: a fade-in towards 1.5 would wait for a volume the source never
    // reaches, while 1.0 can be met.
    TrackAudioFade(*source, StartRoutine(FadeOutExternalAudio(source, speed, std::clamp(minVolume, 0.0f, 1.0f))));
}

void ScreenBase::FadeInAudioSource(engine::AudioSource* source, float speed, float minVolume) {
    if (!source) return;
    for (ScreenBase* screen : runtime().FindObjectsOfType<ScreenBase>(true)) screen->StopAudioFades(*source);
    TrackAudioFade(*source, StartRoutine(FadeInExternalAudio(source, speed, std::clamp(minVolume, 0.0f, 1.0f))));
}

// Needs a positive speed to finish. From volume 1.0 with speed 0.25 and bound 0.5 it writes 0.75,
// then 0.5, and ends after two waits. The source is held as a Ref and tested on each pass because
// it can disappear during a wait.
engine::Routine ScreenBase::FadeOutExternalAudio(engine::Ref<engine::AudioSource> source, float speed,
                                                 float minVolume) {
    if (!source) co_return;
    float volume = source->volume();
    while (source && source->volume() > minVolume) {
        volume -= speed;
        source->SetVolume(volume);
        co_await _audioWait;
    }
}

engine::Routine ScreenBase::FadeInExternalAudio(engine::Ref<engine::AudioSource> source, float speed, float minVolume) {
    if (!source) co_return;
    float volume = source->volume();
    // A source already at or above the bound is left as it is, not lowered to it.
    while (source && source->volume() < minVolume) {
        volume += speed;
        source->SetVolume(volume);
        co_await _audioWait;
    }
}

// Finished fades stay listed until a call here removes them. Stopping inside the predicate works
// because std::erase_if applies it exactly once to each element.
void ScreenBase::StopAudioFades(const engine::AudioSource& source) {
    std::erase_if(_audioFades, [&](const AudioFade& fade) {
        // Keeps only fades of other sources that still exist; entries whose source is gone are
        // dropped along with the matching ones.
        if (fade.source && fade.source.Get() != &source) return false;
        StopRoutine(fade.routine);
        return true;
    });
}

void ScreenBase::TrackAudioFade(engine::AudioSource& source, engine::RoutineHandle routine) {
    if (routine) _audioFades.push_back({engine::Ref<engine::AudioSource>(&source), routine});
}

// Returns the tween so that a caller can chain onto it, as ReviewGameScreen does with OnComplete.
engine::Tween& ScreenBase::Slide(engine::RectTransform& panel, float to, SlideAxis axis, float duration,
                                 const TweenParams& params) {
    engine::Tween& tween = axis == SlideAxis::X ? engine::Tweens::MoveAnchoredX(panel, to, duration)
                                                : engine::Tweens::MoveAnchoredY(panel, to, duration);
    return params.Apply(tween);
}

engine::Tween& ScreenBase::SlideIn(engine::RectTransform& panel, engine::Vector2 positions, SlideAxis axis) {
    // easeInSpeed is passed as a duration, so a larger value makes the slide slower. With
    // positions (900, 0) the panel goes to 0 here and to 900 in SlideOut.
    return Slide(panel, positions.y, axis, easeInSpeed, tParmsIn);
}

engine::Tween& ScreenBase::SlideOut(engine::RectTransform& panel, engine::Vector2 positions, SlideAxis axis) {
    return Slide(panel, positions.x, axis, easeOutSpeed, tParmsOut);
}

void ScreenBase::FadeBackgroundOverlay(bool show) {
    if (!backgroundOverlay) return;
    // Real time: screens open over a paused level too.
    engine::Tweens::Alpha(*backgroundOverlay, show ? backgroundFadeAmount : 0.0f, backgroundOverlayFadeSpeed)
        .SetRealTime();
}

void ScreenBase::ShowStateIcon(engine::Image* icon, bool lit) const {
    if (!icon || !menuData) return;
    // The cast gives null when the menu's icon is not a Sprite, and SetSprite then receives that
    // null.
    icon->SetSprite(dynamic_cast<engine::Sprite*>(lit ? menuData->AudioStateOnIcon : menuData->AudioStateOffIcon));
}

void ScreenBase::PlayWindowSwoosh() {
    if (windowSwoosh && audioSource) windowSwoosh->Play(audioSource.Get());
}

void ScreenBase::PlayWindowSwooshClose() {
    if (windowSwooshClose && audioSource) windowSwooshClose->Play(audioSource.Get());
}

void ScreenBase::Reflect(engine::TypeRegistry& registry) {
    using Self = ScreenBase;
    // tParmsIn and tParmsOut are not registered, as Awake overwrites them. Enter and Exit are
    // virtual, so a call through these entries reaches the concrete screen.
    registry.Add<ScreenBase, engine::Behaviour>("ScreenBase")
        .Field("musicPlayer", &Self::musicPlayer)
        .Field("menuData", &Self::menuData)
        .Field("backgroundOverlay", &Self::backgroundOverlay)
        .Field("screenOverlay", &Self::screenOverlay)
        .Field("tweenEnterDelay", &Self::tweenEnterDelay)
        .Field("uiEasingIn", &Self::uiEasingIn)
        .Field("uiEasingOut", &Self::uiEasingOut)
        .Field("easeInSpeed", &Self::easeInSpeed)
        .Field("easeOutSpeed", &Self::easeOutSpeed)
        .Field("backgroundFadeAmount", &Self::backgroundFadeAmount)
        .Field("backgroundOverlayFadeSpeed", &Self::backgroundOverlayFadeSpeed)
        .Field("audioSource", &Self::audioSource)
        .Field("windowSwoosh", &Self::windowSwoosh)
        .Field("windowSwooshClose", &Self::windowSwooshClose)
        .Method("Enter", &Self::Enter)
        .Method("Exit", &Self::Exit);
}

} // namespace ScreenManagement
