/*
 * Works out how many of a level's three rewards a finishing time earns, pays the ones not yet
 * flagged and lights their stopwatches. The paying path compares the time with GetTimeLimit, sets
 * flags and gem counters in the shared game data and then raises the save event. The checking path
 * only reads the flags and lights icons. Both rely on reward k, gem k and stopwatch k standing for
 * the same step, counted from 0.
 */
#include "interface/challenge/ChallengeModeRewardsProcessor.h"

#include "core/events/GameEvent.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "interface/challenge/ChallengeLevels.h"

namespace {
bool ValidLevel(int level) { return level >= 1 && level <= challenge::kLevels; }
} // namespace

void ChallengeModeRewardsProcessor::ProcessChallengeModeRewards(int level, int time) {
    if (ValidLevel(level)) ProcessLevelRewards(level, time);
}

void ChallengeModeRewardsProcessor::CheckChallengeModeRewards(int level) {
    if (ValidLevel(level)) CheckLevelRewards(level);
}

// The upgrade adds the same 10 to each limit: a stored limit of 60 is returned as 70. The index
// counts from 1, hence the shift into the array.
int ChallengeModeRewardsProcessor::GetTimeLimit(int index) const {
    if (!gameData || index < 1 || index > 3) return 0;
    const int limits[] = {gameData->TimeLimit1, gameData->TimeLimit2, gameData->TimeLimit3};
    return limits[index - 1] + (extraChallengeTime.Value() ? 10 : 0);
}

void ChallengeModeRewardsProcessor::ProcessLevelRewards(int level, int time) {
    if (!gameData) return;
    // Within limit 1 all three rewards, within 2 the first two, within 3 the first.
    int earned = 0;
    // The tightest limit is tested first, because a time within it is within the looser ones too.
    // The comparison includes the limit itself: with limits 30, 60 and 90, a time of 60 earns two
    // rewards and 61 earns one.
    if (GetTimeLimit(1) >= time)
        earned = 3;
    else if (GetTimeLimit(2) >= time)
        earned = 2;
    else if (GetTimeLimit(3) >= time)
        earned = 1;
    // The order matters: reward 0 pays green, reward 1 blue and reward 2 purple, and amounts must
    // follow the same order.
    IntVariable* gems[] = {gameData->GreenGemsCollected, gameData->BlueGemsCollected, gameData->PurpleGemsCollected};
    const int amounts[] = {gameData->GreenGemsRewardAmount, gameData->BlueGemsRewardAmount,
                           gameData->PurpleGemsRewardAmount};
    for (int k = 0; k < earned; ++k) {
        BoolVariable* flag = gameData->*challenge::RewardFlag(level, k);
        // The flag records that the reward was paid. A repeat run finds it set and adds no gems,
        // yet still lights the stopwatch below.
        if (flag && !flag->Value) {
            flag->SetValue(true);
            if (gems[k]) gems[k]->ApplyChange(amounts[k]);
        }
        LightStopWatch(k);
    }
    // Raised once after the loop, so the flags and gems are all updated by then. It is raised even
    // when nothing new was earned.
    if (SaveGameDataEvent) SaveGameDataEvent->Raise();
}

// Lights what the saved flags say was earned at some time, whatever the latest run took. It pays
// nothing and asks for no save.
void ChallengeModeRewardsProcessor::CheckLevelRewards(int level) {
    if (!gameData) return;
    for (int k = 0; k < 3; ++k) {
        if (challenge::RewardEarned(*gameData, level, k)) LightStopWatch(k);
    }
}

void ChallengeModeRewardsProcessor::LightStopWatch(int index) {
    // Fewer than three icons are allowed; rewards without an icon are still paid. Callers pass
    // indexes from 0 up.
    if (index >= static_cast<int>(stopWatches.size())) return;
    engine::Image* watch = stopWatches[static_cast<std::size_t>(index)].Get();
    if (watch && uiManagerData) watch->SetSprite(uiManagerData->StopWatchActiveSprite);
}

void ChallengeModeRewardsProcessor::Reflect(engine::TypeRegistry& registry) {
    using Self = ChallengeModeRewardsProcessor;
    registry.Add<ChallengeModeRewardsProcessor, engine::Behaviour>("ChallengeModeRewardsProcessor")
        .Field("gameData", &Self::gameData)
        .Field("uiManagerData", &Self::uiManagerData)
        .Field("extraChallengeTime", &Self::extraChallengeTime)
        .Field("stopWatches", &Self::stopWatches)
        .Field("SaveGameDataEvent", &Self::SaveGameDataEvent)
        .Method("ProcessChallengeModeRewards", &Self::ProcessChallengeModeRewards)
        .Method("CheckChallengeModeRewards", &Self::CheckChallengeModeRewards)
        .Method("ProcessLevelOneRewards", &Self::ProcessLevelOneRewards)
        .Method("ProcessLevelTwoRewards", &Self::ProcessLevelTwoRewards)
        .Method("ProcessLevelThreeRewards", &Self::ProcessLevelThreeRewards)
        .Method("ProcessLevelFourRewards", &Self::ProcessLevelFourRewards)
        .Method("ProcessLevelFiveRewards", &Self::ProcessLevelFiveRewards)
        .Method("CheckLevelOneRewards", &Self::CheckLevelOneRewards)
        .Method("CheckLevelTwoRewards", &Self::CheckLevelTwoRewards)
        .Method("CheckLevelThreeRewards", &Self::CheckLevelThreeRewards)
        .Method("CheckLevelFourRewards", &Self::CheckLevelFourRewards)
        .Method("CheckLevelFiveRewards", &Self::CheckLevelFiveRewards);
}
