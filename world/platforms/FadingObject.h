#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
class TypeRegistry;
} // namespace engine
class GameEvent;

// Shown for a while, a warning blink, hidden for a while, a blink, and so on; solid only while
// shown. The blink counts frames (0.1 a frame), not seconds.
class FadingObject : public engine::Behaviour {
public:
    float fadeOutTime = 3.0f; // seconds shown before the warning
    float fadeInTime = 3.0f;  // seconds hidden before the warning
    float objectFadeOutTime = 0.5f;
    float objectFadeInTime = 0.5f;
    bool objectVisible = true;
    bool initialStart = false;
    bool waitForEvent = false;
    GameEvent* _fadeEvent = nullptr;

    // The next fade, for an object that waits for an event.
    void FadeObject();

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    // A wait before the next blink. Each start adds one, as a start during a wait does not cancel it.
    struct PendingFade {
        float secondsLeft;
        std::uint64_t frame; // counted from the frame after this one
    };

    void StartFade(float wait);
    void TickFades();
    void ShowObject(bool show);
    void SetAlpha(float alpha);

    std::vector<engine::Ref<engine::SpriteRenderer>> _sprites;
    engine::Ref<engine::BoxCollider2D> _box2d;
    bool _startFadeOut = false;
    bool _startFadeIn = false;
    int _currentFadeOutIteration = 1;
    int _totalFadeOutIterations = 4;
    float _fadeOutTime = 0.0f;
    float _fadeInTime = 0.0f;
    std::vector<PendingFade> _pendingFades; // timers, not routines: a routine allocates each cycle
};
