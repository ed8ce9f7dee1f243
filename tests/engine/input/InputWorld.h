/*
 * Shared tools of the input tests. They set up a world on the tests' own content, load action
 * assets from the game's controls or from text, and turn phase changes into short strings that
 * tests can compare. Test code can record through a log hooked directly to actions, or through a
 * behaviour that a scene calls.
 */
#pragma once

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/testing/Harness.h"

#include <SDL2/SDL_gamecontroller.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

// A headless world whose content is the input tests' own folder.
inline engine::testing::HarnessOptions InputWorld();

// Writes each phase change of the actions it watches as "Action:Phase(x,y)".
class PhaseLog {
public:
    // The handlers keep a pointer to this log, so it must not move or die while a watched action
    // can still report. One writer serves all three events, so lines keep the order in which
    // phases were raised.
    void Watch(engine::InputAction& action) {
        auto write = [this](const engine::InputCallbackContext& context) {
            std::ostringstream line;
            line << context.action->name() << ":" << engine::ToString(context.phase) << "(" << Round(context.value.x)
                 << "," << Round(context.value.y) << ")";
            _lines.push_back(line.str());
        };
        action.started.Add(this, write);
        action.performed.Add(this, write);
        action.canceled.Add(this, write);
    }
    // Everything written since the last call, space separated.
    std::string Take() {
        std::string joined;
        for (const auto& line : _lines) joined += (joined.empty() ? "" : " ") + line;
        _lines.clear();
        return joined;
    }

private:
    static std::string Round(float value) {
        std::ostringstream text;
        // The cast cuts toward zero, so half a unit is added away from zero first: 0.7071 becomes
        // 71.21, then 71, then 0.71. Tiny negatives become a plain 0, not -0.
        text << static_cast<float>(static_cast<int>(value * 100.0f + (value < 0 ? -0.5f : 0.5f))) / 100.0f;
        return text.str();
    }
    std::vector<std::string> _lines;
};

// Takes a callback context through a scene-wired call.
class ContextProbe : public engine::Behaviour {
public:
    std::vector<std::string> seen;
    void OnAction(const engine::InputCallbackContext& context) {
        seen.push_back(context.action->name() + ":" + engine::ToString(context.phase));
    }
};

void RegisterInputTestTypes(engine::TypeRegistry& registry);

inline engine::testing::HarnessOptions InputWorld() {
    engine::testing::HarnessOptions options;
    options.contentRoot = PLATFORMER_SOURCE_DIR "/tests/engine/input/data";
    options.registerTypes = RegisterInputTestTypes;
    return options;
}

inline std::unique_ptr<engine::InputActionAsset> GameControls() {
    std::string error;
    auto asset = engine::InputActionAsset::FromFile(PLATFORMER_CONTENT_DIR "/input/PlayerControls.json",
                                                    "input/PlayerControls.json", error);
    // Throwing ends the test with the loader's message, so callers can use the result without a
    // null check.
    if (!asset) throw std::runtime_error(error);
    return asset;
}

inline std::unique_ptr<engine::InputActionAsset> ActionsFromText(const std::string& text) {
    std::string error;
    auto asset = engine::InputActionAsset::FromText(text, "test.inputactions.json", error);
    if (!asset) throw std::runtime_error(error);
    return asset;
}
