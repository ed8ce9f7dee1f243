/*
 * Declares a scene component that keeps no private state: what its handlers work on is a public
 * field or an argument. The ids are plain strings handed on to GameServices as they stand, and the
 * pointers refer to shared objects that this class does not delete.
 */
#pragma once

#include "core/values/References.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

#include <string>

namespace engine {
class TypeRegistry;
}
class BoolVariable;
class GameEvent;
class GameManagerDataSO;
class IntVariable;
class StringVariable;

// The achievement and leaderboard handlers the scene's events call: boss defeats, hard mode, the
// first level, the final score and the challenge times.
class AchievementsProcessor : public engine::Behaviour {
public:
    GameManagerDataSO* gameData = nullptr;
    // Set to 0 when the final score is submitted; gameScoreRef supplies the number that is posted.
    IntVariable* gameScore = nullptr;
    StringVariable* difficultyMode = nullptr;
    IntReference gameScoreRef;
    BoolVariable* IsIOSPlatform = nullptr;
    GameEvent* SaveGameDataEvent = nullptr;
    // Invoked after the scores have been updated and before the save event.
    engine::Event<> ScoreSubmittedEvent;
    std::string leaderboardID = "high_score";
    // One board per challenge level, picked by level number: level 1 uses the first and level 5
    // the fifth.
    std::string challengeModeLeaderboardOneID = "challenge_1";
    std::string challengeModeLeaderboardTwoID = "challenge_2";
    std::string challengeModeLeaderboardThreeID = "challenge_3";
    std::string challengeModeLeaderboardFourID = "challenge_4";
    std::string challengeModeLeaderboardFiveID = "challenge_5";
    std::string actOneBossAchievementID = "act_1_boss";
    std::string actTwoBossAchievementID = "act_2_boss";
    std::string actThreeBossAchievementID = "act_3_boss";
    std::string hardModeClearedAchievementID = "hard_mode_cleared";
    std::string theJourneyBeginsAchievementID = "the_journey_begins";
    std::string defeatYetiAchievementID = "defeat_yeti";
    std::string defeatDeathKnightAchievementID = "defeat_death_knight";
    std::string defeatDarkApparitionAchievementID = "defeat_dark_apparition";

    void ProcessAchievement(const std::string& id);
    void ProcessDefeatYetiAchievement();
    void ProcessDefeatDeathKnightAchievement();
    void ProcessDefeatDarkApparitionAchievement();
    void ProcessingHardModeAchievements(const std::string& id);
    // Needs gameData; compares the sum of the per-level hard-mode values with MaxLevels.
    void ProcessHardModeClearedAchievement();
    void ProcessBossBattleAchievement(const std::string& boss);
    void SubmitScoreToLeaderBoard();
    void ProcessLevelOneCompletionAchievement();
    // Seconds, posted in milliseconds to the level's board (levels 1 to 5).
    void SubmitChallengeModeLeaderboardTime(int level, int time);

    // Resets gameData's final score to 0.
    void OnApplicationQuit() override;

    static void Reflect(engine::TypeRegistry& registry);
};
