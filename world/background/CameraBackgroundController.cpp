/*
 * Switches lists of background objects on and off, and fades the sprites of the external list to a
 * grey. The swap can be asked for by enum, number or word, and all three end in SwapBackgrounds.
 * The fade stores its goal in targetColor and starts one routine per sprite. Those routines read
 * that shared member again on each frame instead of keeping a copy.
 */
#include "world/background/CameraBackgroundController.h"

#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace {
// Empty entries in a list are skipped, so a removed layer does not stop the others from switching.
void SetSetActive(const std::vector<engine::Ref<engine::GameObject>>& set, bool active) {
    for (const auto& object : set)
        if (object) object->SetActive(active);
}

// Turns a 0-255 level into an opaque colour with equal channels: 80 gives about 0.314 in each.
engine::Color Grey(float level) { return {level / 255.0f, level / 255.0f, level / 255.0f, 1.0f}; }
} // namespace

void CameraBackgroundController::SwapBackgrounds(BackgroundType type) {
    switch (type) {
    case BackgroundType::external:
        SetSetActive(externalBackgrounds, true);
        HideBackgrounds(BackgroundType::cave);
        break;
    case BackgroundType::cave:
        SetSetActive(caveBackgrounds, true);
        HideBackgrounds(BackgroundType::external);
        break;
    case BackgroundType::credits:
        SetSetActive(creditsBackgrounds, true);
        HideBackgrounds(BackgroundType::cave);
        break;
    }
}

// Acts on the external and cave lists only; passing credits changes nothing.
void CameraBackgroundController::HideBackgrounds(BackgroundType type) {
    if (type == BackgroundType::external) SetSetActive(externalBackgrounds, false);
    if (type == BackgroundType::cave) SetSetActive(caveBackgrounds, false);
}

void CameraBackgroundController::SwapBackgroundsByNumber(int type) {
    // The check keeps the cast within the declared enum values. A new set needs this bound raised
    // as well as its own case in SwapBackgrounds.
    if (type >= 0 && type <= 2) SwapBackgrounds(static_cast<BackgroundType>(type));
}

// The match is exact and case-sensitive, and an unknown word leaves the layers as they are.
void CameraBackgroundController::SwapBackgroundsExternal(const std::string& type) {
    if (type == "external") SwapBackgrounds(BackgroundType::external);
    if (type == "cave") SwapBackgrounds(BackgroundType::cave);
    if (type == "credits") SwapBackgrounds(BackgroundType::credits);
}

void CameraBackgroundController::AnimateExternalBackgroundColors(const std::string& colorType) {
    // Any other word keeps the current targetColor, and the blends below still start toward it.
    if (colorType == "light") targetColor = Grey(lightEnvironmentColor);
    if (colorType == "dark") targetColor = Grey(darkEnvironmentColor);
    // A layer may be one sprite or a row of tiles: every sprite of it blends.
    for (const auto& object : externalBackgrounds) {
        if (!object) continue;
        for (engine::SpriteRenderer* renderer : object->GetComponentsInChildren<engine::SpriteRenderer>(true))
            StartRoutine(ColorRoutine(renderer));
    }
}

// Each frame blends from the colour reached so far toward the latest target, so the change eases
// out; a later call retargets routines still running.
engine::Routine CameraBackgroundController::ColorRoutine(engine::Ref<engine::SpriteRenderer> renderer) {
    const float start = engine::Time::time();
    // With a duration of 0 the loop is skipped and the colour is set at once below.
    while (engine::Time::time() - start < animationDuration) {
        // Tested again after every wait, because the sprite can be gone by the next frame.
        if (!renderer) co_return;
        const float share = std::clamp((engine::Time::time() - start) / animationDuration, 0.0f, 1.0f);
        // The share applies to the gap still left, not to the first colour: shares of 0.25 and
        // then 0.5 leave 75% and then 37.5% of the gap.
        renderer->SetColor(engine::Color::Lerp(renderer->color, targetColor, share));
        co_await engine::NextFrame{};
    }
    // Inside the loop the share stays below 1, so this step is what lands exactly on the target.
    if (renderer) renderer->SetColor(targetColor);
}

void CameraBackgroundController::Reflect(engine::TypeRegistry& registry) {
    // The name SwapBackgrounds is bound to the number version, so a caller using that name passes
    // an int and not the enum.
    registry.Add<CameraBackgroundController, engine::Behaviour>("CameraBackgroundController")
        .Field("lightEnvironmentColor", &CameraBackgroundController::lightEnvironmentColor)
        .Field("darkEnvironmentColor", &CameraBackgroundController::darkEnvironmentColor)
        .Field("animationDuration", &CameraBackgroundController::animationDuration)
        .Field("externalBackgrounds", &CameraBackgroundController::externalBackgrounds)
        .Field("caveBackgrounds", &CameraBackgroundController::caveBackgrounds)
        .Field("creditsBackgrounds", &CameraBackgroundController::creditsBackgrounds)
        .Field("targetColor", &CameraBackgroundController::targetColor)
        .Method("SwapBackgrounds", &CameraBackgroundController::SwapBackgroundsByNumber)
        .Method("SwapBackgroundsExternal", &CameraBackgroundController::SwapBackgroundsExternal)
        .Method("AnimateExternalBackgroundColors", &CameraBackgroundController::AnimateExternalBackgroundColors);
}
