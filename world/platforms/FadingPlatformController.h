/*
 * Holds the settings and running state of a timed swap between two sets of tile layers. The wait
 * is measured in seconds by _timer and the blink in frames by _fadeTime, while _fadeObject and the
 * two start flags tell which of them is under way.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class AudioSource;
class Tilemap;
class TilemapCollider2D;
class TypeRegistry;
} // namespace engine
class SimpleAudioEvent;

// Swaps two sets of tile layers every few seconds after a warning blink during which both are solid.
// The blink counts frames (0.1 a frame), not seconds.
class FadingPlatformController : public engine::Behaviour {
public:
    float fadeDelayTime = 3.0f;
    // In blink counter units: 0.5 means about five frames for a half of the blink, at any frame
    // rate.
    float objectFadeAnimationTime = 0.5f;
    engine::Ref<engine::AudioSource> audioSource;
    SimpleAudioEvent* fadeAudioEvent = nullptr;
    std::vector<engine::Ref<engine::Tilemap>> platformsOnState;
    std::vector<engine::Ref<engine::Tilemap>> platformsOffState;

    // Starts the blink now.
    void FadeObject();
    bool onStateVisible() const { return _onStateVisible; }

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void ShowPlatforms();
    void Blink();
    static void SetLayers(const std::vector<engine::Ref<engine::Tilemap>>& layers,
                          const std::vector<engine::Ref<engine::TilemapCollider2D>>& colliders, float alpha,
                          bool solid);
    static void GatherColliders(const std::vector<engine::Ref<engine::Tilemap>>& layers,
                                std::vector<engine::Ref<engine::TilemapCollider2D>>& colliders);

    // Keeps the old state through the blink and changes at the swap.
    bool _onStateVisible = true;
    bool _canFade = false;
    bool _startFadeOut = false;
    bool _startFadeIn = false;
    // Starts at 1 and ends the blink at 4, so three rounds are counted.
    int _currentFadeIteration = 1;
    int _totalFadeIterations = 4;
    float _fadeTime = 0.0f;
    bool _fadeObject = false;
    float _timer = 0.0f;
    std::vector<engine::Ref<engine::TilemapCollider2D>> _onColliders;
    std::vector<engine::Ref<engine::TilemapCollider2D>> _offColliders;
};
