#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Runtime;
class Scene;
} // namespace engine

// A scripted run through the whole game for headless checks. From the start-up scene home, where
// the home screen's play button, story mode, the act and its first level are clicked (and the story
// intro skipped), then every story level of the build list in order: each played to its end by its
// committed input recording (content/recordings/Level<N>.replay.json) and left through its own
// screens (a level's cleared screen's next button; a boss arena's defeat card leads on by itself;
// the last arena's ending is skipped through, or without one its pause screen's exit goes home).
// Then each challenge level from the challenge select screen, left through its cleared screen's
// exit. A scene not in the build list yet is skipped with a line saying so. Each scene change is
// reported with the loading progress the loader showed, and each level end with the level report
// (where the hero got to).
class LevelTour {
public:
    static constexpr float kFrameDelta = 1.0f / 60.0f;
    static constexpr int kStepFrames = 60 * 20; // the most any one leg may take

    LevelTour(engine::Runtime& runtime, std::function<void(const std::string&)> report);
    ~LevelTour();
    LevelTour(const LevelTour&) = delete;
    LevelTour& operator=(const LevelTour&) = delete;

    // Runs the tour from the scene loaded now; false (with the reason reported) when a leg did not
    // end where it should.
    bool Run();
    // A line reported when a level ends (the game layer tells where the hero is); none by default.
    void SetLevelReport(std::function<std::string()> levelReport) { _levelReport = std::move(levelReport); }
    // Plays each level some other way than by its recording (the route bot writing a new one):
    // called in the level after its first frame, true once its end has been reached.
    void SetLevelPlayer(std::function<bool(int buildIndex, std::string& error)> player) {
        _levelPlayer = std::move(player);
    }
    // Plays one part only: "act1", "act2", "act3" (from the home, that act's story levels, ending at
    // its boss) or "challenges"; empty, the whole game. A part after the first expects the saves the
    // parts before it leave (content/recordings/saves/after-act-<N>/).
    void PlayOnly(std::string part) { _part = std::move(part); }
    // At each act's end the save files are copied to <folder>/after-act-<N>/.
    void WriteActSaves(std::filesystem::path folder) { _actSaves = std::move(folder); }
    int frames() const { return _frames; }

    static constexpr int kActs = 3;
    static int FirstSceneOfAct(int act) { return 2 + 6 * (act - 1); }
    static int BossSceneOfAct(int act) { return 7 + 6 * (act - 1); }
    static constexpr int kFirstChallengeScene = 20;
    static constexpr int kChallenges = 5;

private:
    bool ReachScene(int buildIndex, const char* leg);
    bool Step(const std::function<bool()>& until, const char* leg);
    bool PlayToLevelEnd(int buildIndex);
    bool PressPlayOnTheHome();
    bool StartFromHome(int act);
    bool PlayStory(int firstAct, int lastAct);
    bool PlayChallenges();
    bool LeaveTheLastArena(int buildIndex);
    bool ClickNamed(const char* name, const char* leg);
    bool InBuild(int buildIndex) const;
    bool CheckSaved();
    void CopyActSaves(int act);
    bool ClickWhenReachable(engine::Button& button, const char* leg);
    // Waits for the level-cleared panel, reports its tally and presses one of its buttons.
    bool LeaveThroughLevelCleared(int buildIndex, const char* button);
    void OnSceneLoaded(engine::Scene& scene);
    void Report(const std::string& line) { _report(line); }

    engine::Runtime& _runtime;
    std::function<void(const std::string&)> _report;
    std::function<std::string()> _levelReport;
    std::function<bool(int, std::string&)> _levelPlayer;
    std::vector<float> _progressSeen;
    std::string _part;
    std::filesystem::path _actSaves;
    int _lastStoryScene = 19; // the loader skips missing story scenes up to here
    int _frames = 0;
};
