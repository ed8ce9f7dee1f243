#include "app/LevelTour.h"

#include "app/RouteBot.h"

#include "core/data/GameManagerDataSO.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelEndTrigger.h"
#include "core/flow/LevelLoader.h"
#include "core/stats/Statistics.h"
#include "engine/Runtime.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/storage/StorageModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "interface/ending/GameEndingController.h"
#include "interface/hud/BossUIController.h"
#include "interface/screens/ChallengeModeLevelClearedScreen.h"
#include "interface/screens/ChallengeModeLevelSelectScreen.h"
#include "interface/screens/GameIntroScreen.h"
#include "interface/screens/HomeScreen.h"
#include "interface/screens/LevelClearedScreen.h"
#include "interface/screens/PauseScreen.h"
#include "world/checkpoints/Banner.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {
constexpr int kHome = 1;
constexpr const char* kSaveFiles[] = {"gameplay.data", "shop.data", "options.data", "controls.data", "sound.data"};

// The world a story scene belongs to, by the rule the game's next-level step uses.
int WorldOfScene(int scene) { return scene >= 13 ? 3 : scene >= 8 ? 2 : 1; }

std::string SceneText(const engine::Scene& scene) {
    return "scene " + std::to_string(scene.buildIndex()) + " '" + scene.name() + "'";
}

std::string Percentages(const std::vector<float>& values) {
    std::string text;
    for (float value : values) {
        if (!text.empty()) text += " ";
        // Rounds to the nearest whole percent, where a plain cast would cut down: 0.456 becomes
        // 45.6 and then 46%.
        text += std::to_string(static_cast<int>(std::lround(value * 100.0f))) + "%";
    }
    return text;
}
} // namespace

LevelTour::LevelTour(engine::Runtime& runtime, std::function<void(const std::string&)> report)
    : _runtime(runtime), _report(std::move(report)) {
    _runtime.scenes.sceneLoaded.Add(this, [this](engine::Scene& scene) { OnSceneLoaded(scene); });
    // Each scene starts as if the game had just started, whatever ran before it: a part of the tour
    // from the saves meets the same levels as the whole tour, which the recordings were made in.
    _runtime.scenes.sceneWaking.Add(
        this, [this](engine::Scene&) { engine::InputReplay::AlignSceneStart(_runtime, _runtime.options().seed); });
}

LevelTour::~LevelTour() {
    _runtime.scenes.sceneLoaded.Remove(this);
    _runtime.scenes.sceneWaking.Remove(this);
}

void LevelTour::OnSceneLoaded(engine::Scene& scene) {
    if (scene.buildIndex() == GameManager::kLoaderScene) {
        Report("tour: " + SceneText(scene));
        _progressSeen.clear();
        // The loader goes with its scene the moment the next one activates, so its progress is
        // caught as the slider is set rather than read afterwards.
        if (auto* slider = _runtime.FindObjectOfType<engine::Slider>(true))
            slider->onValueChanged.AddListener(this, [this](float value) { _progressSeen.push_back(value); });
        // A story scene not built yet: the loader goes on to the next one there is, as if the
        // missing ones had been played.
        auto* loader = _runtime.FindObjectOfType<LevelLoader>(true);
        GameManagerDataSO* data = loader ? loader->gameManagerData : nullptr;
        if (data && data->CurrentLevel >= 2 && data->CurrentLevel <= _lastStoryScene && !InBuild(data->CurrentLevel)) {
            int next = data->CurrentLevel;
            while (next <= _lastStoryScene && !InBuild(next)) ++next;
            if (next <= _lastStoryScene) {
                data->CurrentLevel = next;
                data->CurrentWorld = WorldOfScene(next);
            }
        }
        return;
    }
    Report("tour: " + SceneText(scene) +
           (_progressSeen.empty() ? std::string(", loaded directly")
                                  : ", loading progress seen: " + Percentages(_progressSeen)));
    _progressSeen.clear();
}

// Runs frames until the condition holds, at most kStepFrames of them. The condition is tested
// before each frame, so one that already holds costs none, and once more after the loop, so the
// last frame's effect still counts.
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
    // A manager left from another scene would carry a different level number, so having an
    // instance is not enough.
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
    } else if (auto* cards = _runtime.FindObjectOfType<BossUIController>()) {
        // A boss arena ends when the defeat card has gone.
        finishRef.Reset(cards);
        levelEnd = &cards->OnBossTitleDefeatEndEvent;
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
    // Played to its last frame: a run ends by letting go of the keys it held at the flag.
    while (replay.Step(_runtime)) ++_frames;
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

bool LevelTour::InBuild(int buildIndex) const { return _runtime.project.SceneByIndex(buildIndex) != nullptr; }

// Clicks the first button of that name anywhere in the scene.
bool LevelTour::ClickNamed(const char* name, const char* leg) {
    engine::Button* button = nullptr;
    for (engine::Button* candidate : _runtime.FindObjectsOfType<engine::Button>(true)) {
        if (candidate->gameObject().name() == name) button = candidate;
    }
    if (!button) {
        Report(std::string("tour failed: ") + SceneText(_runtime.scenes.active()) + " has no " + name);
        return false;
    }
    Report(std::string("tour: press ") + name);
    return ClickWhenReachable(*button, leg);
}

// The home screen's own play button, pressed once nothing covers it.
bool LevelTour::PressPlayOnTheHome() {
    auto* home = _runtime.FindObjectOfType<ScreenManagement::HomeScreen>();
    engine::Button* play =
        home && home->playButton ? home->playButton->gameObject().GetComponent<engine::Button>() : nullptr;
    if (!play) {
        Report("tour failed: the home scene has no home screen with a play button");
        return false;
    }
    Report("tour: press play on the home screen");
    return ClickWhenReachable(*play, "pressing play on the home screen");
}

// The game starts from the home screen's own play button and the mode, act and level screens'
// buttons; the story intro the first level opens with is skipped.
bool LevelTour::StartFromHome(int act) {
    if (!PressPlayOnTheHome()) return false;
    const std::string actButton = "Act" + std::to_string(act) + "Button";
    for (const char* name : {"StoryModeButton", actButton.c_str(), "LevelSlot1"}) {
        if (!ClickNamed(name, "choosing the mode, the act and the level")) return false;
    }
    if (act != 1) return true;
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
    if (!Step([&] { return screen && screen->levelClearedPanel->anchoredPosition().y == shown; },
              "the level-cleared screen arriving"))
        return false;
    auto text = [](const engine::Ref<engine::Text>& field) { return field ? field->text() : std::string("-"); };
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

// The last arena: the ending after the boss is skipped through to the credits and home; without
// one the pause screen's exit goes home.
bool LevelTour::LeaveTheLastArena(int buildIndex) {
    if (_runtime.FindObjectOfType<GameEndingController>(true)) {
        Report("tour: skip through the ending and the credits");
        for (int i = 0; i < kStepFrames * 4 && _runtime.scenes.active().buildIndex() == buildIndex; ++i) {
            for (engine::Button* button : _runtime.FindObjectsOfType<engine::Button>()) {
                const std::string& name = button->gameObject().name();
                if (name.find("Skip") != std::string::npos && button->IsInteractable()) {
                    auto* ui = _runtime.GetModule<engine::UiModule>();
                    auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
                    if (!ui || !rect || !rect->canvas()) continue;
                    const auto centre = rect->canvas()->CanvasToScreen(rect->CanvasRect().center());
                    if (ui->eventSystem().Raycast(centre) != &button->gameObject()) continue;
                    ui->eventSystem().PointerDown(0, centre);
                    ui->eventSystem().PointerUp(0, centre);
                }
            }
            _runtime.Frame(kFrameDelta);
            ++_frames;
        }
        return true;
    }
    Report("tour: no ending in scene " + std::to_string(buildIndex) + ": pause and exit");
    auto* input = _runtime.GetModule<engine::InputSystem>();
    if (!input) return false;
    input->QueueKey("escape", true);
    _runtime.Frame(kFrameDelta);
    input->QueueKey("escape", false);
    _runtime.Frame(kFrameDelta);
    _frames += 2;
    auto* pause = _runtime.FindObjectOfType<ScreenManagement::PauseScreen>(true);
    if (pause && pause->pausePanel) {
        for (engine::Button* candidate : pause->pausePanel->gameObject().GetComponentsInChildren<engine::Button>()) {
            if (candidate->gameObject().name() != "ExitButton") continue;
            Report("tour: press ExitButton");
            return ClickWhenReachable(*candidate, "leaving through the pause screen");
        }
    }
    Report("tour failed: scene " + std::to_string(buildIndex) + " has no pause screen with an exit button");
    return false;
}

// Story levels from the first scene of one act to the boss of another, entered from the home.
bool LevelTour::PlayStory(int firstAct, int lastAct) {
    if (!StartFromHome(firstAct)) return false;
    const int first = FirstSceneOfAct(firstAct), last = BossSceneOfAct(lastAct);
    _lastStoryScene = BossSceneOfAct(kActs);
    bool entered = false;
    for (int level = first; level <= last; ++level) {
        const int act = (level - 2) / 6 + 1;
        if (!InBuild(level)) {
            Report("tour: scene " + std::to_string(level) + " is not in the build list yet: skipped");
        } else {
            if (!ReachScene(level, entered ? "level end to the next level" : "home to the first level")) return false;
            entered = true;
            if (!PlayToLevelEnd(level)) return false;
            if (level == BossSceneOfAct(kActs)) {
                if (!LeaveTheLastArena(level)) return false;
            } else if (level != BossSceneOfAct(act) && !LeaveThroughLevelCleared(level, "NextButton")) {
                return false;
            }
        }
        if (level != BossSceneOfAct(act)) continue;
        // The act's end: its boss's defeat card has saved and leads on.
        if (entered && !Step([&] { return _runtime.scenes.active().buildIndex() != level; }, "leaving the arena"))
            return false;
        CopyActSaves(act);
        Report("tour: act " + std::to_string(act) + " done");
    }
    return true;
}

// Each challenge level from the challenge select screen, played by its recording and left through
// its cleared screen's exit.
bool LevelTour::PlayChallenges() {
    for (int n = 1; n <= kChallenges; ++n) {
        const int scene = kFirstChallengeScene + n - 1;
        if (!InBuild(scene)) {
            Report("tour: challenge level " + std::to_string(n) + " (scene " + std::to_string(scene) +
                   ") is not in the build list yet: skipped");
            continue;
        }
        if (!ReachScene(kHome, "back to the home scene")) return false;
        if (!PressPlayOnTheHome()) return false;
        const std::string slot = "ChallengeLevel" + std::to_string(n);
        for (const char* name : {"ChallengeModeButton", slot.c_str()}) {
            if (!ClickNamed(name, "choosing the challenge level")) return false;
        }
        // A level locked for want of rescued children answers with its message; the later ones
        // ask for more.
        auto* select = _runtime.FindObjectOfType<ScreenManagement::ChallengeModeLevelSelectScreen>();
        engine::Ref<engine::Text> message(select ? select->challengeModeMessageField.Get() : nullptr);
        if (!Step(
                [&] { return _runtime.scenes.active().buildIndex() != kHome || (message && !message->text().empty()); },
                "the challenge select screen answering"))
            return false;
        if (_runtime.scenes.active().buildIndex() == kHome) {
            Report("tour: challenge level " + std::to_string(n) + " is locked (\"" + message->text() + "\"): skipped");
            for (int locked = n + 1; locked <= kChallenges; ++locked)
                Report("tour: challenge level " + std::to_string(locked) + " is locked too: skipped");
            return true;
        }
        if (!ReachScene(scene, "the challenge select screen to the level")) return false;
        if (!PlayToLevelEnd(scene)) return false;
        auto* cleared = _runtime.FindObjectOfType<ScreenManagement::ChallengeModeLevelClearedScreen>();
        if (!cleared) {
            Report("tour failed: scene " + std::to_string(scene) + " has no challenge-cleared screen");
            return false;
        }
        engine::Button* exit = nullptr;
        for (engine::Button* candidate : cleared->gameObject().GetComponentsInChildren<engine::Button>())
            if (candidate->gameObject().name() == "ExitButton") exit = candidate;
        if (!exit) {
            Report("tour failed: the challenge-cleared screen has no ExitButton");
            return false;
        }
        Report("tour: press ExitButton");
        if (!ClickWhenReachable(*exit, "pressing the challenge-cleared screen's exit")) return false;
    }
    return true;
}

void LevelTour::CopyActSaves(int act) {
    auto* storage = engine::StorageModule::Current();
    if (_actSaves.empty() || !storage || storage->DataPath().empty()) return;
    const std::filesystem::path folder = _actSaves / ("after-act-" + std::to_string(act));
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    std::string copied;
    for (const char* name : kSaveFiles) {
        std::error_code missing;
        if (!std::filesystem::exists(storage->DataPath() / name, missing)) continue;
        std::filesystem::copy_file(storage->DataPath() / name, folder / name,
                                   std::filesystem::copy_options::overwrite_existing, code);
        if (!code) copied += std::string(copied.empty() ? "" : " ") + name;
    }
    Report("tour: saves after act " + std::to_string(act) + " copied to " + folder.string() + ": " + copied);
}

bool LevelTour::CheckSaved() {
    std::string files;
    std::string unsaved;
    if (auto* storage = engine::StorageModule::Current()) {
        for (const char* name : kSaveFiles) {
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
    return true;
}

bool LevelTour::Run() {
    Report("tour: start");
    OnSceneLoaded(_runtime.scenes.active());
    if (!ReachScene(kHome, "start-up to the home scene")) return false;

    const bool all = _part.empty();
    if (all || _part.rfind("act", 0) == 0) {
        const int firstAct = all ? 1 : _part[3] - '0';
        const int lastAct = all ? kActs : firstAct;
        if (!PlayStory(firstAct, lastAct)) return false;
    }
    // The story's end (or the last act's end) leads home; a part that ends on an act before the
    // last stops once the next act begins.
    const bool endsHome = all || _part == "act3" || _part == "challenges";
    if (endsHome) {
        if (!ReachScene(kHome, "the story's end to the home scene")) return false;
        if (!PlayChallenges()) return false;
        if (!ReachScene(kHome, "back to the home scene")) return false;
    }
    if (!CheckSaved()) return false;
    Report("tour: done in " + std::to_string(_frames) + " frames");
    return true;
}
