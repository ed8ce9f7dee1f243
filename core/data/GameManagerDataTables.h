/*
 * Builds constant tables of pointers to members, so that a loop can reach the central asset's
 * separately named variables by index. The tables hold no game state: an entry says only which
 * member to read, and the caller supplies the asset, as in data.*kKidLists[0], which yields the
 * ListVariable pointer held in LevelOneKidsRescued. The order of the entries is the only link
 * between an index and a level, so a misplaced entry still compiles and picks another level's
 * variable.
 */
#pragma once

#include "core/data/GameManagerDataSO.h"

#include <array>
#include <cstddef>

// The per-level members of the central asset, in level order (level n at index n - 1), so that code
// clearing, restoring or counting them walks one list.
namespace game_manager_data {

using Data = GameManagerDataSO;

// These counts differ, so a loop must use the bound of the table it walks: level 16 is index 15,
// valid in kHardModeFlags but one past the end of kChestLists and kKidLists.
constexpr std::size_t kRegularLevels = 15;
constexpr std::size_t kHardModeLevels = 18;
constexpr std::size_t kChallengeLevels = 5;
constexpr std::size_t kRewardsPerChallenge = 3;

// The size comes from the count, not from the entries listed. One entry too many fails to compile,
// but one too few leaves a null member pointer at the end, which must not be applied to an asset.
inline constexpr std::array<IntVariable * Data::*, kHardModeLevels> kHardModeFlags = {
    &Data::LevelOneHardModeCleared,      &Data::LevelTwoHardModeCleared,       &Data::LevelThreeHardModeCleared,
    &Data::LevelFourHardModeCleared,     &Data::LevelFiveHardModeCleared,      &Data::LevelSixHardModeCleared,
    &Data::LevelSevenHardModeCleared,    &Data::LevelEightHardModeCleared,     &Data::LevelNineHardModeCleared,
    &Data::LevelTenHardModeCleared,      &Data::LevelElevenHardModeCleared,    &Data::LevelTwelveHardModeCleared,
    &Data::LevelThirteenHardModeCleared, &Data::LevelFourteenHardModeCleared,  &Data::LevelFifteenHardModeCleared,
    &Data::LevelSixteenHardModeCleared,  &Data::LevelSeventeenHardModeCleared, &Data::LevelEighteenHardModeCleared};

// Shares its bound with kKidLists, so raising kRegularLevels means extending both tables.
inline constexpr std::array<ListVariable * Data::*, kRegularLevels> kChestLists = {
    &Data::LevelOneChestsCollected,      &Data::LevelTwoChestsCollected,      &Data::LevelThreeChestsCollected,
    &Data::LevelFourChestsCollected,     &Data::LevelFiveChestsCollected,     &Data::LevelSixChestsCollected,
    &Data::LevelSevenChestsCollected,    &Data::LevelEightChestsCollected,    &Data::LevelNineChestsCollected,
    &Data::LevelTenChestsCollected,      &Data::LevelElevenChestsCollected,   &Data::LevelTwelveChestsCollected,
    &Data::LevelThirteenChestsCollected, &Data::LevelFourteenChestsCollected, &Data::LevelFifteenChestsCollected};

inline constexpr std::array<ListVariable * Data::*, kRegularLevels> kKidLists = {
    &Data::LevelOneKidsRescued,      &Data::LevelTwoKidsRescued,      &Data::LevelThreeKidsRescued,
    &Data::LevelFourKidsRescued,     &Data::LevelFiveKidsRescued,     &Data::LevelSixKidsRescued,
    &Data::LevelSevenKidsRescued,    &Data::LevelEightKidsRescued,    &Data::LevelNineKidsRescued,
    &Data::LevelTenKidsRescued,      &Data::LevelElevenKidsRescued,   &Data::LevelTwelveKidsRescued,
    &Data::LevelThirteenKidsRescued, &Data::LevelFourteenKidsRescued, &Data::LevelFifteenKidsRescued};

// Challenge levels count from 1 on their own: level 5 has its time at index 4 and its rewards at
// indices 12 to 14 of the table below.
inline constexpr std::array<IntVariable * Data::*, kChallengeLevels> kChallengeTimes = {
    &Data::ChallengeModeLevelOneTime, &Data::ChallengeModeLevelTwoTime, &Data::ChallengeModeLevelThreeTime,
    &Data::ChallengeModeLevelFourTime, &Data::ChallengeModeLevelFiveTime};

// Three rewards per challenge level: level n's reward k at index (n - 1) * 3 + (k - 1).
inline constexpr std::array<BoolVariable * Data::*, kChallengeLevels* kRewardsPerChallenge> kChallengeRewards = {
    &Data::ChallengeModeLevelOneRewardOne,     &Data::ChallengeModeLevelOneRewardTwo,
    &Data::ChallengeModeLevelOneRewardThree,   &Data::ChallengeModeLevelTwoRewardOne,
    &Data::ChallengeModeLevelTwoRewardTwo,     &Data::ChallengeModeLevelTwoRewardThree,
    &Data::ChallengeModeLevelThreeRewardOne,   &Data::ChallengeModeLevelThreeRewardTwo,
    &Data::ChallengeModeLevelThreeRewardThree, &Data::ChallengeModeLevelFourRewardOne,
    &Data::ChallengeModeLevelFourRewardTwo,    &Data::ChallengeModeLevelFourRewardThree,
    &Data::ChallengeModeLevelFiveRewardOne,    &Data::ChallengeModeLevelFiveRewardTwo,
    &Data::ChallengeModeLevelFiveRewardThree};

} // namespace game_manager_data
