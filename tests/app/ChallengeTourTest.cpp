#include "app/LevelTour.h"
#include "core/data/GameManagerDataSO.h"
#include "core/saves/GameDataTables.h"
#include "core/saves/SaveSystem.h"
#include "engine/services/GameService.h"
#include "engine/services/StandInGameService.h"
#include "engine/storage/StorageModule.h"
#include "interface/challenge/ChallengeModeUIController.h"
#include "interface/screens/ChallengeModeLevelClearedScreen.h"
#include "tests/core/flow/FlowWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {
struct ChallengeTourTest : FlowWorld {};

// What a challenge level's end left: read in the level, when the tour reports its end.
struct ChallengeEnd {
    int scene = 0;
    int objectsLeft = -1;
    bool timerRunning = true;
    int time = 0;
};
} // namespace

// The challenge part of the tour, from the saves the story leaves: each level's committed run,
// started from the home's challenge screen, breaks every object, stops the clock inside the best
// time's limit and ends on the cleared screen; the time and the three rewards are saved and the
// time goes to the level's leaderboard in milliseconds.
TEST_F(ChallengeTourTest, EachRecordingBreaksEveryObjectInsideTheBestTime) {
    const auto saves = std::filesystem::path(PLATFORMER_CONTENT_DIR) / "recordings" / "saves" / "after-act-3";
    for (const auto& entry : std::filesystem::directory_iterator(saves))
        std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    ASSERT_EQ(world.LoadScene(0), "");
    std::vector<std::string> lines;
    LevelTour tour(world.runtime(), [&](const std::string& line) { lines.push_back(line); });
    tour.PlayOnly("challenges");
    std::vector<ChallengeEnd> ends;
    tour.SetLevelReport([&] {
        ChallengeEnd end;
        end.scene = world.runtime().scenes.active().buildIndex();
        if (auto* controller = world.runtime().FindObjectOfType<ChallengeModeUIController>()) {
            end.objectsLeft = controller->objectsToBreak();
            end.timerRunning = controller->challengeTimerInProgress();
            end.time = controller->challengeTime();
        }
        ends.push_back(end);
        return std::string();
    });
    ASSERT_TRUE(tour.Run()) << (lines.empty() ? "" : lines.back());

    std::vector<int> played;
    for (const ChallengeEnd& end : ends) played.push_back(end.scene);
    EXPECT_EQ(played, (std::vector<int>{20, 21, 22, 23, 24})) << "every challenge level is played";
    GameManagerDataSO* limits = data();
    const int limit[] = {limits->TimeLimit1, limits->TimeLimit2, limits->TimeLimit3};
    auto record = SaveSystem::LoadGameData();
    ASSERT_TRUE(record);
    auto& service =
        dynamic_cast<engine::StandInGameService&>(world.runtime().GetModule<engine::GameService>()->backend());
    for (const ChallengeEnd& end : ends) {
        SCOPED_TRACE("scene " + std::to_string(end.scene));
        const auto level = static_cast<std::size_t>(end.scene - LevelTour::kFirstChallengeScene);
        EXPECT_EQ(end.objectsLeft, 0);
        EXPECT_FALSE(end.timerRunning) << "the flag stops the clock";
        EXPECT_GT(end.time, 0);
        EXPECT_LE(end.time, limit[0]) << "inside the best time's limit";
        EXPECT_EQ((*record).*saved_game_data::kChallengeTimes[level], end.time);
        for (std::size_t reward = 0; reward < 3; ++reward)
            EXPECT_TRUE((*record).*saved_game_data::kChallengeRewards[level * 3 + reward]) << "reward " << reward;
        const std::pair<std::string, long long> posted{"challenge_" + std::to_string(level + 1), end.time * 1000LL};
        EXPECT_NE(std::find(service.scores.begin(), service.scores.end(), posted), service.scores.end());
    }
}
