#pragma once

#include "core/data/GameManagerDataSO.h"
#include "core/data/GameManagerDataTables.h"
#include "core/data/UIManagerDataSO.h"

#include <array>

// The challenge levels' members of the shared assets, by level (1 to 5 at index 0 to 4).
// Challenge level n is scene 19 + n.
namespace challenge {

constexpr int kFirstScene = 20;
constexpr int kLevels = 5;

// 1 to 5 for scenes 20 to 24, else 0.
constexpr int LevelOfScene(int scene) {
    return scene >= kFirstScene && scene < kFirstScene + kLevels ? scene - kFirstScene + 1 : 0;
}

using Data = GameManagerDataSO;
inline constexpr auto& kBestTimes = game_manager_data::kChallengeTimes;
static_assert(kBestTimes.size() == kLevels);

// Reward 0 to 2 of challenge level 1 to 5.
constexpr BoolVariable* Data::*RewardFlag(int level, int reward) {
    const int index = (level - 1) * static_cast<int>(game_manager_data::kRewardsPerChallenge) + reward;
    return game_manager_data::kChallengeRewards[static_cast<std::size_t>(index)];
}

inline constexpr std::array<int UIManagerDataSO::*, kLevels> kTotalObjects = {
    &UIManagerDataSO::ChallengeLevel1TotalObjects, &UIManagerDataSO::ChallengeLevel2TotalObjects,
    &UIManagerDataSO::ChallengeLevel3TotalObjects, &UIManagerDataSO::ChallengeLevel4TotalObjects,
    &UIManagerDataSO::ChallengeLevel5TotalObjects};

inline constexpr auto& kKidsRescued = game_manager_data::kKidLists;

// The children needed to open challenge level n (1 to 5); level 1 is always open.
constexpr int KidsToOpen(int level) { return (level - 1) * 10; }

inline int BestTime(const Data& data, int level) {
    IntVariable* time = data.*kBestTimes[static_cast<std::size_t>(level - 1)];
    return time ? time->Value : 0;
}

inline bool RewardEarned(const Data& data, int level, int reward) {
    BoolVariable* flag = data.*RewardFlag(level, reward);
    return flag && flag->Value;
}

// The children rescued in the run state: the entries of the fifteen per-level lists.
inline int KidsRescuedCount(const Data& data) {
    int count = 0;
    for (auto list : kKidsRescued) {
        if (const ListVariable* kids = data.*list) count += kids->GetTotalCount();
    }
    return count;
}

} // namespace challenge

namespace challenge {
// Level 1 always; the others with their children and never in the demo edition.
inline bool LevelOpen(const Data& data, int level, int kids) {
    return level == 1 || (level >= 2 && level <= kLevels && !data.DemoMode && kids >= KidsToOpen(level));
}
} // namespace challenge
