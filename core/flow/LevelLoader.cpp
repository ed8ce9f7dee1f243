#include "core/flow/LevelLoader.h"

#include "core/data/GameManagerDataSO.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>
#include <memory>

float LevelLoader::ShownProgress(float loadProgress) { return std::clamp(loadProgress / 0.9f, 0.0f, 1.0f); }

std::string LevelLoader::FormatProgress(float percent) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(percent));
    return buffer;
}

void LevelLoader::Start() {
    if (progressText) progressText->SetText("");
    if (slider) slider->SetValue(0.0f);
    if (LoadingScreenPanel) LoadingScreenPanel->SetActive(true);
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
    if (failedIndex == kHomeScene) {
        engine::Log::Error("LevelLoader: the home scene could not be loaded");
        return;
    }
    engine::Log::Error("LevelLoader: scene " + std::to_string(failedIndex) +
                       " could not be loaded; returning to the home scene");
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
