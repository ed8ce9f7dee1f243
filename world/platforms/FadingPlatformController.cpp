/*
 * Alternates two groups of tile layers by changing their alpha and switching their colliders.
 * Update waits out the delay, then FadeObject arms the blink, and Blink trades the alphas back and
 * forth until ShowPlatforms makes the swap and restarts the wait. Start has to come first, as it
 * collects the colliders that the later changes switch.
 */
#include "world/platforms/FadingPlatformController.h"

#include "core/audio/SimpleAudioEvent.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Tilemap.h"
#include "engine/time/Time.h"

namespace {
constexpr float kStep = 0.1f; // blink counter step per frame
}

void FadingPlatformController::SetLayers(const std::vector<engine::Ref<engine::Tilemap>>& layers,
                                         const std::vector<engine::Ref<engine::TilemapCollider2D>>& colliders,
                                         float alpha, bool solid) {
    for (const auto& layer : layers) {
        if (!layer) continue;
        // Starts from the layer's own colour and changes only alpha, so its tint is kept.
        engine::Color colour = layer->color;
        colour.a = alpha;
        layer->SetColor(colour);
    }
    for (const auto& collider : colliders) {
        if (collider) collider->SetEnabled(solid);
    }
}

// A map's tile layer keeps its colliders on child objects, one per physics word; gathered once here
// so a swap allocates nothing.
void FadingPlatformController::GatherColliders(const std::vector<engine::Ref<engine::Tilemap>>& layers,
                                               std::vector<engine::Ref<engine::TilemapCollider2D>>& colliders) {
    colliders.clear();
    for (const auto& layer : layers) {
        if (!layer) continue;
        for (auto* collider : layer->GetComponentsInChildren<engine::TilemapCollider2D>(true))
            colliders.emplace_back(collider);
    }
}

void FadingPlatformController::Start() {
    GatherColliders(platformsOnState, _onColliders);
    GatherColliders(platformsOffState, _offColliders);
    // Only the off set is changed here; the on set keeps the look and colliders it came with until
    // the first blink.
    SetLayers(platformsOffState, _offColliders, 0.0f, false);
}

void FadingPlatformController::Update() {
    // The first frame starts the first wait; later waits are started by ShowPlatforms.
    if (!_canFade) {
        _canFade = true;
        _fadeObject = true;
    }
    if (_fadeObject) {
        _timer += engine::Time::deltaTime();
        if (_timer > fadeDelayTime) {
            _fadeObject = false;
            _timer = 0.0f;
            FadeObject();
        }
    }
    Blink();
}

void FadingPlatformController::FadeObject() {
    _fadeObject = false;
    _timer = 0.0f;
    // Picks the half of the blink that dims the group now showing, so the warning appears on it
    // first.
    if (_onStateVisible)
        _startFadeOut = true;
    else
        _startFadeIn = true;
}

// Each half lasts until the counter reaches objectFadeAnimationTime, and the second half counts
// its first step in the frame the first one ends. With 0.5 and the on set showing, the first two
// halves end on frames 5 and 9, and the third round ends on frame 27. With the off set showing,
// the blink begins at the second half and ends on frame 23.
void FadingPlatformController::Blink() {
    if (_startFadeOut && _currentFadeIteration < _totalFadeIterations) {
        _fadeTime += kStep;
        if (_fadeTime >= objectFadeAnimationTime) {
            SetLayers(platformsOnState, _onColliders, 0.5f, true);
            SetLayers(platformsOffState, _offColliders, 1.0f, true);
            _fadeTime = 0.0f;
            _startFadeOut = false;
            _startFadeIn = true;
        }
    }
    if (_startFadeIn && _currentFadeIteration < _totalFadeIterations) {
        _fadeTime += kStep;
        if (_fadeTime >= objectFadeAnimationTime) {
            SetLayers(platformsOnState, _onColliders, 1.0f, true);
            SetLayers(platformsOffState, _offColliders, 0.5f, true);
            _fadeTime = 0.0f;
            _startFadeIn = false;
            _startFadeOut = true;
            ++_currentFadeIteration;
        }
    }
    if (_currentFadeIteration >= _totalFadeIterations) {
        _startFadeOut = false;
        _startFadeIn = false;
        _currentFadeIteration = 1;
        ShowPlatforms();
        // Marks the swap, not the blink, and needs both the event and a source.
        if (fadeAudioEvent && audioSource) fadeAudioEvent->Play(audioSource.Get());
    }
}

void FadingPlatformController::ShowPlatforms() {
    // Both calls read the old state, so the flag flips only after them: from on, the on set gets
    // alpha 0 and no collision, the off set alpha 1 and collision.
    SetLayers(platformsOnState, _onColliders, _onStateVisible ? 0.0f : 1.0f, !_onStateVisible);
    SetLayers(platformsOffState, _offColliders, _onStateVisible ? 1.0f : 0.0f, _onStateVisible);
    _onStateVisible = !_onStateVisible;
    if (_canFade) _fadeObject = true;
}

void FadingPlatformController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<FadingPlatformController, engine::Behaviour>("FadingPlatformController")
        .Field("fadeDelayTime", &FadingPlatformController::fadeDelayTime)
        .Field("objectFadeAnimationTime", &FadingPlatformController::objectFadeAnimationTime)
        .Field("audioSource", &FadingPlatformController::audioSource)
        .Field("fadeAudioEvent", &FadingPlatformController::fadeAudioEvent)
        .Field("platformsOnState", &FadingPlatformController::platformsOnState)
        .Field("platformsOffState", &FadingPlatformController::platformsOffState)
        .Method("FadeObject", &FadingPlatformController::FadeObject);
}
