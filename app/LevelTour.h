#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Runtime;
class Scene;
} // namespace engine

// A scripted run through the level flow for headless checks: from the start-up scene home, where
// the home screen's play button, story mode, act 1 and its first level are clicked (and the story
// intro skipped), then act 1 (scenes 2 to 6), each level played to its end and left through its
// cleared screen's next button, the last one's exit button home. Each level is played by its
// committed input recording (content/recordings/Level<N>.replay.json). Each scene change is reported with the
// loading progress the loader showed, and each level end with the level report (where the hero
// got to).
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
    int frames() const { return _frames; }

private:
    bool ReachScene(int buildIndex, const char* leg);
    bool Step(const std::function<bool()>& until, const char* leg);
    bool PlayToLevelEnd(int buildIndex);
    bool StartFromHome();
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
    int _frames = 0;
};
