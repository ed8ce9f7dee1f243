/*
 * Loads the scene whose build index is in CurrentLevel and shows the progress meanwhile. Start
 * resets the display and launches a routine that polls the asynchronous load once a frame, feeding
 * the slider a 0 to 1 value and the text a percentage. A failed load falls back to the home scene.
 */
#include "core/flow/LevelLoader.h"

#include "core/data/GameManagerDataSO.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

// Scales 0.9 to a full bar: 0.45 gives 0.5, and anything above 0.9 is held at 1.
float LevelLoader::ShownProgress(float loadProgress) { return std::clamp(loadProgress / 0.9f, 0.0f, 1.0f); }

// General format with up to seven significant digits. printf's %g rounds an exact half to even
// ("0.0004882812"); the shown format rounds halves away from zero ("0.0004882813") and writes its
// exponent as "E-05".
std::string LevelLoader::FormatProgress(float percent) {
    constexpr int kDigits = 7;
    double value = static_cast<double>(percent);
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    if (value == 0.0) return "0";
    // A float's exact decimal expansion fits in these digits, so the digit after the seventh decides.
    char exact[64];
    std::snprintf(exact, sizeof exact, "%.40e", std::fabs(value));
    std::string digits;
    const char* at = exact;
    for (; *at && *at != 'e'; ++at) {
        // Dropping the point leaves the bare digits, with the first one standing for 10 to the
        // power of exponent.
        if (*at != '.') digits += *at;
    }
    int exponent = std::atoi(at + 1);
    bool up = digits[kDigits] >= '5';
    digits.resize(kDigits);
    if (up) {
        int i = kDigits - 1;
        // Carries the rounding leftwards: 1299999 becomes 1300000. If all seven digits are nines
        // they turn to zeros, and a leading 1 with a raised exponent takes over.
        for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) digits[static_cast<std::size_t>(i)] = '0';
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    if (exponent < -4 || exponent >= kDigits) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + tail;
    }
    // For 0.05 the digits are "5" and the exponent -2, so one zero goes between the point and the
    // digits.
    if (exponent < 0) return out + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    std::size_t point = static_cast<std::size_t>(exponent) + 1;
    // For 50 the digits are "5" and point is 2, so one zero is appended; 45.5 has "455" and is
    // split after two digits.
    if (digits.size() <= point) return out + digits + std::string(point - digits.size(), '0');
    return out + digits.substr(0, point) + "." + digits.substr(point);
}

void LevelLoader::Start() {
    if (progressText) progressText->SetText("");
    if (slider) slider->SetValue(0.0f);
    if (LoadingScreenPanel) LoadingScreenPanel->SetActive(true);
    // Without the asset there is no target to read, so the home scene is loaded.
    int scene = gameManagerData ? gameManagerData->CurrentLevel : kHomeScene;
    StartRoutine(LoadAsynchronously(scene), "LoadAsynchronously");
}

engine::Routine LevelLoader::LoadAsynchronously(int sceneIndex) {
    std::shared_ptr<engine::AsyncOperation> operation = engine::Runtime::Current()->scenes.LoadSceneAsync(sceneIndex);
    while (!operation->isDone()) {
        float progress = ShownProgress(operation->progress());
        if (slider) slider->SetValue(progress);
        if (progressText) progressText->SetText(FormatProgress(progress * 100.0f));
        co_await engine::NextFrame{};
    }
    if (operation->failed()) ReturnHome(sceneIndex);
}

void LevelLoader::ReturnHome(int failedIndex) {
    // Retrying the home scene after it has failed could repeat forever, so the error is logged and
    // loading stops.
    if (failedIndex == kHomeScene) {
        engine::Log::Error("LevelLoader: the home scene could not be loaded");
        return;
    }
    engine::Log::Error("LevelLoader: scene " + std::to_string(failedIndex) +
                       " could not be loaded; returning to the home scene");
    // Keeps the asset in step with the scene actually requested.
    if (gameManagerData) gameManagerData->CurrentLevel = kHomeScene;
    engine::Runtime::Current()->scenes.LoadScene(kHomeScene);
}

void LevelLoader::Reflect(engine::TypeRegistry& registry) {
    using Self = LevelLoader;
    registry.Add<LevelLoader, engine::Behaviour>("LevelLoader")
        .Field("LoadingScreenPanel", &Self::LoadingScreenPanel)
        .Field("slider", &Self::slider)
        .Field("progressText", &Self::progressText)
        .Field("gameManagerData", &Self::gameManagerData);
}
