#pragma once

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"
#include "world/background/BackgroundType.h"

#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
class TypeRegistry;
} // namespace engine

// Shows one set of background layers (outdoor, cave, credits) and hides the other, and blends the
// outdoor set's tint between a light and a dark grey.
class CameraBackgroundController : public engine::Behaviour {
public:
    float lightEnvironmentColor = 0.0f; // grey level 0-255
    float darkEnvironmentColor = 0.0f;  // grey level 0-255
    float animationDuration = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> externalBackgrounds;
    std::vector<engine::Ref<engine::GameObject>> caveBackgrounds;
    std::vector<engine::Ref<engine::GameObject>> creditsBackgrounds;
    engine::Color targetColor{80.0f / 255.0f, 80.0f / 255.0f, 80.0f / 255.0f, 1.0f};

    void SwapBackgrounds(BackgroundType type);
    void HideBackgrounds(BackgroundType type);
    // The set as a number (0 outdoor, 1 cave, 2 credits), as a scene event passes it; others do nothing.
    void SwapBackgroundsByNumber(int type);
    void SwapBackgroundsExternal(const std::string& type);
    void AnimateExternalBackgroundColors(const std::string& colorType);

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Routine ColorRoutine(engine::Ref<engine::SpriteRenderer> renderer);
};
