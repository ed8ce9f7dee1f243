/*
 * Turns calls from the game into achievement unlocks and leaderboard posts. It subscribes to
 * nothing: each handler runs when called, reads the shared values it needs and passes an id or
 * score to GameServices, which ignores it while not signed in. Submitting the final score also
 * moves it from the running score to FinalGameScore, then announces it and asks for a save, and
 * quitting clears that final score.
 */
#include "interface/services/AchievementsProcessor.h"

#include "core/data/GameManagerDataSO.h"
#include "core/data/GameManagerDataTables.h"
#include "core/events/GameEvent.h"
#include "core/values/IntVariable.h"
#include "core/values/StringVariable.h"
#include "engine/reflection/TypeBuilder.h"
#include "interface/services/GameServices.h"

#include <array>

namespace {
void Unlock(const std::string& id) { GameServices::Instance()->UnlockAchievement(id); }
} // namespace

// This handler and the four after it unlock without testing anything, so the caller decides when
// the feat has been done.
void AchievementsProcessor::ProcessAchievement(const std::string& id) { Unlock(id); }
void AchievementsProcessor::ProcessDefeatYetiAchievement() { Unlock(defeatYetiAchievementID); }
void AchievementsProcessor::ProcessDefeatDeathKnightAchievement() { Unlock(defeatDeathKnightAchievementID); }
void AchievementsProcessor::ProcessDefeatDarkApparitionAchievement() { Unlock(defeatDarkApparitionAchievementID); }
void AchievementsProcessor::ProcessLevelOneCompletionAchievement() { Unlock(theJourneyBeginsAchievementID); }

void AchievementsProcessor::ProcessingHardModeAchievements(const std::string& id) {
    if (difficultyMode && difficultyMode->Value == "hard") Unlock(id);
}

void AchievementsProcessor::ProcessHardModeClearedAchievement() {
    if (!gameData) return;
    const GameManagerDataSO& d = *gameData;
    int sum = 0;
    // The table holds pointers to members, so d.*flag picks one level's variable from the data
    // object; a level whose variable is null adds nothing.
    for (IntVariable* GameManagerDataSO::*flag : game_manager_data::kHardModeFlags) {
        if (const IntVariable* level = d.*flag) sum += level->Value;
    }
    // Values are added, not counted: with MaxLevels at 12, twelve flags of 1 reach the goal and
    // eleven do not.
    if (sum >= d.MaxLevels) Unlock(hardModeClearedAchievementID);
}

void AchievementsProcessor::ProcessBossBattleAchievement(const std::string& boss) {
    // The names must match exactly; any other boss name unlocks nothing.
    if (boss == "act_1")
        Unlock(actOneBossAchievementID);
    else if (boss == "act_2")
        Unlock(actTwoBossAchievementID);
    else if (boss == "act_3")
        Unlock(actThreeBossAchievementID);
}

void AchievementsProcessor::SubmitScoreToLeaderBoard() {
    // The score is read into a local first, so zeroing gameScore below cannot change what is
    // posted or kept as the final score.
    const int score = gameScoreRef.Value();
    GameServices::Instance()->AddScoreToLeaderBoard(score, leaderboardID);
    if (gameData && gameData->FinalGameScore) gameData->FinalGameScore->SetValue(score);
    if (gameScore) gameScore->SetValue(0);
    // Listeners run after the reset, so they find the result in FinalGameScore and zero in
    // gameScore.
    ScoreSubmittedEvent.Invoke();
    // Raised last, so that a save made in answer to it sees the final score, the reset and
    // whatever the listeners changed.
    if (SaveGameDataEvent) SaveGameDataEvent->Raise();
}

void AchievementsProcessor::SubmitChallengeModeLeaderboardTime(int level, int time) {
    // Pointers avoid copying the strings, and the table is built on each call, so it follows the
    // current ids.
    const std::array<const std::string*, 5> boards = {&challengeModeLeaderboardOneID, &challengeModeLeaderboardTwoID,
                                                      &challengeModeLeaderboardThreeID, &challengeModeLeaderboardFourID,
                                                      &challengeModeLeaderboardFiveID};
    // This check guards the index below: level 1 takes entry 0 and level 5 entry 4, while 0 or 6
    // posts nothing.
    if (level < 1 || level > 5) return;
    // A time of 95 for level 3 posts 95000 to challengeModeLeaderboardThreeID.
    GameServices::Instance()->AddScoreToLeaderBoard(time * 1000, *boards[static_cast<std::size_t>(level - 1)]);
}

void AchievementsProcessor::OnApplicationQuit() {
    // Only the value in memory is cleared; no save is requested here.
    if (gameData && gameData->FinalGameScore) gameData->FinalGameScore->SetValue(0);
}

void AchievementsProcessor::Reflect(engine::TypeRegistry& registry) {
    using Self = AchievementsProcessor;
    registry.Add<AchievementsProcessor, engine::Behaviour>("AchievementsProcessor")
        .Field("gameData", &Self::gameData)
        .Field("gameScore", &Self::gameScore)
        .Field("difficultyMode", &Self::difficultyMode)
        .Field("gameScoreRef", &Self::gameScoreRef)
        .Field("IsIOSPlatform", &Self::IsIOSPlatform)
        .Field("SaveGameDataEvent", &Self::SaveGameDataEvent)
        .Field("ScoreSubmittedEvent", &Self::ScoreSubmittedEvent)
        .Field("leaderboardID", &Self::leaderboardID)
        .Field("challengeModeLeaderboardOneID", &Self::challengeModeLeaderboardOneID)
        .Field("challengeModeLeaderboardTwoID", &Self::challengeModeLeaderboardTwoID)
        .Field("challengeModeLeaderboardThreeID", &Self::challengeModeLeaderboardThreeID)
        .Field("challengeModeLeaderboardFourID", &Self::challengeModeLeaderboardFourID)
        .Field("challengeModeLeaderboardFiveID", &Self::challengeModeLeaderboardFiveID)
        .Field("actOneBossAchievementID", &Self::actOneBossAchievementID)
        .Field("actTwoBossAchievementID", &Self::actTwoBossAchievementID)
        .Field("actThreeBossAchievementID", &Self::actThreeBossAchievementID)
        .Field("hardModeClearedAchievementID", &Self::hardModeClearedAchievementID)
        .Field("theJourneyBeginsAchievementID", &Self::theJourneyBeginsAchievementID)
        .Field("defeatYetiAchievementID", &Self::defeatYetiAchievementID)
        .Field("defeatDeathKnightAchievementID", &Self::defeatDeathKnightAchievementID)
        .Field("defeatDarkApparitionAchievementID", &Self::defeatDarkApparitionAchievementID)
        .Method("ProcessAchievement", &Self::ProcessAchievement)
        .Method("ProcessDefeatYetiAchievement", &Self::ProcessDefeatYetiAchievement)
        .Method("ProcessDefeatDeathKnightAchievement", &Self::ProcessDefeatDeathKnightAchievement)
        .Method("ProcessDefeatDarkApparitionAchievement", &Self::ProcessDefeatDarkApparitionAchievement)
        .Method("ProcessingHardModeAchievements", &Self::ProcessingHardModeAchievements)
        .Method("ProcessHardModeClearedAchievement", &Self::ProcessHardModeClearedAchievement)
        .Method("ProcessBossBattleAchievement", &Self::ProcessBossBattleAchievement)
        .Method("SubmitScoreToLeaderBoard", &Self::SubmitScoreToLeaderBoard)
        .Method("ProcessLevelOneCompletionAchievement", &Self::ProcessLevelOneCompletionAchievement)
        .Method("SubmitChallengeModeLeaderboardTime", &Self::SubmitChallengeModeLeaderboardTime);
}
