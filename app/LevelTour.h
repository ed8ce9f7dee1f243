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
// the home screen's play button is clicked (and the story intro skipped), the first level played to its end, the next
// level played to its end, and the exit home, all through the game manager's own operations. Each level is played by
// its committed input recording (content/recordings/Level<N>.replay.json). Each scene change is reported with the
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
    int frames() const { return _frames; }

private:
    bool ReachScene(int buildIndex, const char* leg);
    bool Step(const std::function<bool()>& until, const char* leg);
    bool PlayToLevelEnd(int buildIndex);
    bool StartFromHome();
    bool ClickWhenReachable(engine::Button& button, const char* leg);
    void OnSceneLoaded(engine::Scene& scene);
    void Report(const std::string& line) { _report(line); }

    engine::Runtime& _runtime;
    std::function<void(const std::string&)> _report;
    std::function<std::string()> _levelReport;
    std::vector<float> _progressSeen;
    int _frames = 0;
};
