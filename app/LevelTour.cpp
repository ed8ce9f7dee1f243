#include "app/LevelTour.h"

#include "core/data/GameManagerDataSO.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelEndTrigger.h"
#include "core/stats/Statistics.h"
#include "engine/Runtime.h"
#include "engine/input/InputRecording.h"
#include "engine/scene/Scene.h"
#include "engine/storage/StorageModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiModule.h"
#include "interface/screens/GameIntroScreen.h"
#include "interface/screens/HomeScreen.h"
#include "world/checkpoints/Banner.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {
constexpr int kHome = 1;
constexpr int kFirstLevel = 2;
constexpr int kSecondLevel = 3;

std::string SceneText(const engine::Scene& scene) {
    return "scene " + std::to_string(scene.buildIndex()) + " '" + scene.name() + "'";
}

std::string Percentages(const std::vector<float>& values) {
    std::string text;
    for (float value : values) {
        if (!text.empty()) text += " ";
        text += std::to_string(static_cast<int>(std::lround(value * 100.0f))) + "%";
    }
    return text;
}
} // namespace

LevelTour::LevelTour(engine::Runtime& runtime, std::function<void(const std::string&)> report)
    : _runtime(runtime), _report(std::move(report)) {
    _runtime.scenes.sceneLoaded.Add(this, [this](engine::Scene& scene) { OnSceneLoaded(scene); });
}

LevelTour::~LevelTour() { _runtime.scenes.sceneLoaded.Remove(this); }

void LevelTour::OnSceneLoaded(engine::Scene& scene) {
    if (scene.buildIndex() == GameManager::kLoaderScene) {
        Report("tour: " + SceneText(scene));
        _progressSeen.clear();
        // The loader goes with its scene the moment the next one activates, so its progress is
        // caught as the slider is set rather than read afterwards.
        if (auto* slider = _runtime.FindObjectOfType<engine::Slider>(true))
            slider->onValueChanged.AddListener(this, [this](float value) { _progressSeen.push_back(value); });
        return;
    }
    Report("tour: " + SceneText(scene) +
           (_progressSeen.empty() ? std::string(", loaded directly")
                                  : ", loading progress seen: " + Percentages(_progressSeen)));
    _progressSeen.clear();
}

bool LevelTour::Step(const std::function<bool()>& until, const char* leg) {
    for (int i = 0; i < kStepFrames; ++i) {
        if (until()) return true;
        _runtime.Frame(kFrameDelta);
        ++_frames;
    }
    if (until()) return true;
    Report(std::string("tour failed: ") + leg + "; still in " + SceneText(_runtime.scenes.active()));
    return false;
}

// Arrives in the scene and runs its first frame, so that its game manager has started.
bool LevelTour::ReachScene(int buildIndex, const char* leg) {
    if (!Step([&] { return _runtime.scenes.active().buildIndex() == buildIndex; }, leg)) return false;
    _runtime.Frame(kFrameDelta);
    ++_frames;
    GameManager* manager = GameManager::instance();
    if (!manager || manager->currentGameLevel != buildIndex) {
        Report(std::string("tour failed: ") + leg + "; the scene has no game manager of its own");
        return false;
    }
    return true;
}

// Plays the level's recording until its level end has been reached; the level's own finish runs
// the level-end responses bound in the scene.
bool LevelTour::PlayToLevelEnd(int buildIndex) {
    // The level's real end is its finale flag; a scene without one may still have a plain end zone.
    engine::Ref<engine::Behaviour> finishRef;
    engine::Event<>* levelEnd = nullptr;
    if (Banner* finale = Banner::LevelFinale(_runtime)) {
        finishRef.Reset(finale);
        levelEnd = &finale->OnFinaleEvent;
    } else if (auto* trigger = _runtime.FindObjectOfType<LevelEndTrigger>()) {
        finishRef.Reset(trigger);
        levelEnd = &trigger->OnLevelEnd;
    }
    if (!levelEnd) {
        Report("tour failed: scene " + std::to_string(buildIndex) + " has no level end");
        return false;
    }
    bool ended = false;
    levelEnd->AddListener(this, [this, buildIndex, &ended] {
        ended = true;
        GameManager* level = GameManager::instance();
        Report(std::string("tour: level end reached in scene ") + std::to_string(buildIndex) +
               (level && level->endLevelReached() ? "" : " (the end was not recorded)"));
        if (_levelReport) {
            std::string line = _levelReport();
            if (!line.empty()) Report("tour: " + line);
        }
    });
    const auto file =
        _runtime.options().contentRoot / "recordings" / ("Level" + std::to_string(buildIndex) + ".replay.json");
    engine::InputRecording recording;
    std::string error;
    if (!engine::InputRecording::Load(file, recording, error)) {
        levelEnd->RemoveListener(this);
        Report("tour failed: " + error);
        return false;
    }
    engine::InputReplay replay(recording);
    while (!ended && replay.Step(_runtime)) ++_frames;
    // The recording is over: whatever it left running gets the rest of the leg's time.
    const bool reached = ended || Step([&] { return ended; }, "playing the level to its end");
    if (!reached && _levelReport) Report("tour: " + _levelReport());
    if (finishRef) levelEnd->RemoveListener(this);
    return reached;
}

// Clicks as a player would: pointer down and up over the button's centre, once nothing covers it.
bool LevelTour::ClickWhenReachable(engine::Button& button, const char* leg) {
    auto* ui = _runtime.GetModule<engine::UiModule>();
    auto* rect = button.gameObject().GetComponent<engine::RectTransform>();
    if (!ui || !rect || !rect->canvas()) return false;
    auto centre = [&] { return rect->canvas()->CanvasToScreen(rect->CanvasRect().center()); };
    if (!Step([&] { return button.IsInteractable() && ui->eventSystem().Raycast(centre()) == &button.gameObject(); },
              leg))
        return false;
    ui->eventSystem().PointerDown(0, centre());
    ui->eventSystem().PointerUp(0, centre());
    return true;
}

// The game starts from the home screen's own play button; the story intro it leads to is skipped.
bool LevelTour::StartFromHome() {
    auto* home = _runtime.FindObjectOfType<ScreenManagement::HomeScreen>();
    engine::Button* play =
        home && home->playButton ? home->playButton->gameObject().GetComponent<engine::Button>() : nullptr;
    if (!play) {
        Report("tour failed: the home scene has no home screen with a play button");
        return false;
    }
    Report("tour: press play on the home screen");
    if (!ClickWhenReachable(*play, "pressing play on the home screen")) return false;
    auto* intro = _runtime.FindObjectOfType<ScreenManagement::GameIntroScreen>();
    engine::Button* skip =
        intro && intro->skipIntroButton ? intro->skipIntroButton->gameObject().GetComponent<engine::Button>() : nullptr;
    if (!skip) return true;
    Report("tour: skip the intro");
    return ClickWhenReachable(*skip, "skipping the intro");
}

bool LevelTour::Run() {
    Report("tour: start");
    OnSceneLoaded(_runtime.scenes.active());
    if (!ReachScene(kHome, "start-up to the home scene")) return false;

    if (!StartFromHome()) return false;
    if (!ReachScene(kFirstLevel, "home to the first level")) return false;

    if (!PlayToLevelEnd(kFirstLevel)) return false;
    if (!ReachScene(kSecondLevel, "level end to the next level")) return false;
    if (!PlayToLevelEnd(kSecondLevel)) return false;

    Report("tour: exit to the home scene");
    GameManager::instance()->ExitGame();
    if (!ReachScene(kHome, "exit to the home scene")) return false;

    std::string files;
    if (auto* storage = engine::StorageModule::Current()) {
        for (const char* name : {"gameplay.data", "shop.data", "options.data", "controls.data", "sound.data"}) {
            if (std::filesystem::exists(storage->DataPath() / name))
                files += std::string(files.empty() ? "" : " ") + name;
        }
    }
    char total[64];
    std::snprintf(total, sizeof total, "%.2f", static_cast<double>(Statistics::TotalPlayTime()));
    Report("tour: saved " + (files.empty() ? std::string("nothing") : files) + "; total play time " + total + " s");
    Report("tour: done in " + std::to_string(_frames) + " frames");
    return true;
}
