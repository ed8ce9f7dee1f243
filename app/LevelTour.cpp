#include "app/LevelTour.h"

#include "app/RouteBot.h"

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
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "interface/screens/GameIntroScreen.h"
#include "interface/screens/HomeScreen.h"
#include "interface/screens/LevelClearedScreen.h"
#include "world/checkpoints/Banner.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {
constexpr int kHome = 1;
constexpr int kFirstLevel = 2;
constexpr int kLastLevel = 6; // act 1: story levels 1 to 5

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
    if (_levelPlayer) {
        std::string error;
        const bool played = _levelPlayer(buildIndex, error);
        if (!played) Report("tour failed: " + error);
        if (finishRef) levelEnd->RemoveListener(this);
        return played && ended;
    }
    const auto file =
        _runtime.options().contentRoot / "recordings" / ("Level" + std::to_string(buildIndex) + ".replay.json");
    engine::InputRecording recording;
    std::string error;
    if (!engine::InputRecording::Load(file, recording, error)) {
        levelEnd->RemoveListener(this);
        Report("tour failed: " + error);
        return false;
    }
    RouteBot::AlignStart(_runtime, recording.seed);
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

// The game starts from the home screen's own play button and the mode, act and level screens'
// buttons; the story intro the first level opens with is skipped.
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
    // Story mode, the first act, its first level.
    for (const char* name : {"StoryModeButton", "Act1Button", "LevelSlot1"}) {
        engine::Button* button = nullptr;
        for (engine::Button* candidate : _runtime.FindObjectsOfType<engine::Button>(true)) {
            if (candidate->gameObject().name() == name) button = candidate;
        }
        if (!button) {
            Report(std::string("tour failed: the home scene has no ") + name);
            return false;
        }
        Report(std::string("tour: press ") + name);
        if (!ClickWhenReachable(*button, "choosing the mode, the act and the level")) return false;
    }
    auto* intro = _runtime.FindObjectOfType<ScreenManagement::GameIntroScreen>();
    engine::Button* skip =
        intro && intro->skipIntroButton ? intro->skipIntroButton->gameObject().GetComponent<engine::Button>() : nullptr;
    if (!skip) return true;
    Report("tour: skip the intro");
    return ClickWhenReachable(*skip, "skipping the intro");
}

bool LevelTour::LeaveThroughLevelCleared(int buildIndex, const char* button) {
    auto* cleared = _runtime.FindObjectOfType<ScreenManagement::LevelClearedScreen>();
    if (!cleared || !cleared->levelClearedPanel) {
        Report("tour failed: scene " + std::to_string(buildIndex) + " has no level-cleared screen");
        return false;
    }
    engine::Ref<ScreenManagement::LevelClearedScreen> screen(cleared);
    const float shown = cleared->levelClearedPanelPositions.y;
    if (!Step([&] { return screen && screen->levelClearedPanel->anchoredPosition.y == shown; },
              "the level-cleared screen arriving"))
        return false;
    auto text = [](const engine::Ref<engine::Text>& field) { return field ? field->text : std::string("-"); };
    Report("tour: level cleared: " + text(cleared->levelClearedCounterText) + ", chests " +
           text(cleared->chestCounterText) + ", " + text(cleared->scoreText));
    for (engine::Button* candidate :
         cleared->levelClearedPanel->gameObject().GetComponentsInChildren<engine::Button>()) {
        if (candidate->gameObject().name() != button) continue;
        Report(std::string("tour: press ") + button);
        return ClickWhenReachable(*candidate, "pressing a button of the level-cleared screen");
    }
    Report(std::string("tour failed: the level-cleared screen has no ") + button);
    return false;
}

bool LevelTour::Run() {
    Report("tour: start");
    OnSceneLoaded(_runtime.scenes.active());
    if (!ReachScene(kHome, "start-up to the home scene")) return false;

    if (!StartFromHome()) return false;
    if (!ReachScene(kFirstLevel, "home to the first level")) return false;

    // Each level's cleared screen leads on to the next; the last one's exit goes home.
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        if (level > kFirstLevel && !ReachScene(level, "level end to the next level")) return false;
        if (!PlayToLevelEnd(level)) return false;
        if (!LeaveThroughLevelCleared(level, level < kLastLevel ? "NextButton" : "ExitButton")) return false;
    }
    if (!ReachScene(kHome, "exit to the home scene")) return false;

    std::string files;
    std::string unsaved;
    if (auto* storage = engine::StorageModule::Current()) {
        for (const char* name : {"gameplay.data", "shop.data", "options.data", "controls.data", "sound.data"}) {
            std::error_code code;
            if (!storage->DataPath().empty() && std::filesystem::exists(storage->DataPath() / name, code))
                files += std::string(files.empty() ? "" : " ") + name;
        }
        for (const std::string& name : storage->unsaved()) unsaved += (unsaved.empty() ? "" : " ") + name;
    }
    if (files.empty() || !unsaved.empty()) {
        Report("tour failed: not saved: " + (unsaved.empty() ? std::string("anything") : unsaved));
        return false;
    }
    char total[64];
    std::snprintf(total, sizeof total, "%.2f", static_cast<double>(Statistics::TotalPlayTime()));
    Report("tour: saved " + files + "; total play time " + total + " s");
    Report("tour: done in " + std::to_string(_frames) + " frames");
    return true;
}
