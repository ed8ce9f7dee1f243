#pragma once

#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}

// Counts the game time of one story level while enabled. The game manager attaches one when a
// level starts, switches it off while paused and adds its sum to the total at the level end.
class CommonStatisticsAccumulator : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "CommonStatisticsAccumulator.Attach();";

    float accumulatedTime = 0.0f;

    // A new accumulator on a new object of the current scene; it becomes the instance.
    static CommonStatisticsAccumulator* Attach();
    // The accumulator attached last, or null once its scene is gone.
    static CommonStatisticsAccumulator* Instance();
    static void SetActive(bool onoff);
    // Adds the instance's sum to the total play time and writes the preferences. Without an
    // instance there is nothing to add, and nothing is written.
    static void SaveTime();
    // The instance's sum; 0 without one.
    static float GetAccumulatedTime();

    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);
};
