#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// The settings an interface slide or fade carries: its easing, and whether it runs on real time
// (and so goes on while the game is paused).
struct TweenParams {
    engine::Ease ease = engine::Ease::Linear;
    bool realTime = false;

    engine::Tween& Apply(engine::Tween& tween) const { return tween.SetEase(ease).SetRealTime(realTime); }
};
