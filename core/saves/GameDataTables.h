/*
 * Gives indexed access to the progress record's numbered fields through pointers to members: a
 * loop applies slot i to a record as record.*table[i]. The tables hold no values themselves, and
 * slot 0 stands for level one. Order is the only link between a slot and its level, so swapping
 * two entries would still compile but move one level's progress to another.
 */
#pragma once

#include "core/saves/GameData.h"

#include <array>

// The per-level fields of the progress record, in the same order as the central asset's tables in
// core/data/GameManagerDataTables.h, so that saving and restoring walk both side by side.
namespace saved_game_data {

// Slot is level minus one, so slot 6 is level seven. The size is fixed at 18: an extra entry fails
// to compile, but a dropped one leaves a null member pointer at the end, which must not be applied
// to a record.
inline constexpr std::array<int GameData::*, 18> kHardModeFlags = {
    &GameData::levelOneHardModeCleared,       &GameData::levelTwoHardModeCleared,
    &GameData::levelThreeHardModeCleared,     &GameData::levelFourHardModeCleared,
    &GameData::levelFiveHardModeCleared,      &GameData::levelSixHardModeCleared,
    &GameData::levelSevenHardModeCleared,     &GameData::levelEightHardModeCleared,
    &GameData::levelNineHardModeCleared,      &GameData::levelTenHardModeCleared,
    &GameData::levelElevenHardModeCleared,    &GameData::levelTwelveHardModeCleared,
    &GameData::levelThirteenHardModeCleared,  &GameData::levelFourteenHardModeCleared,
    &GameData::levelFifteenHardModeCleared,   &GameData::levelSixteenHardModeCleared,
    &GameData::levelSeventeenHardModeCleared, &GameData::levelEighteenHardModeCleared};

// Slot i belongs with slots 3i to 3i+2 of kChallengeRewards.
inline constexpr std::array<int GameData::*, 5> kChallengeTimes = {
    &GameData::challengeModeLevelOneTime, &GameData::challengeModeLevelTwoTime, &GameData::challengeModeLevelThreeTime,
    &GameData::challengeModeLevelFourTime, &GameData::challengeModeLevelFiveTime};

// Three rewards per level, level by level: the slot is (level - 1) * 3 + (reward - 1), so level
// three's second reward is 2 * 3 + 1 = 7.
inline constexpr std::array<bool GameData::*, 15> kChallengeRewards = {
    &GameData::challengeModeLevelOneRewardOne,     &GameData::challengeModeLevelOneRewardTwo,
    &GameData::challengeModeLevelOneRewardThree,   &GameData::challengeModeLevelTwoRewardOne,
    &GameData::challengeModeLevelTwoRewardTwo,     &GameData::challengeModeLevelTwoRewardThree,
    &GameData::challengeModeLevelThreeRewardOne,   &GameData::challengeModeLevelThreeRewardTwo,
    &GameData::challengeModeLevelThreeRewardThree, &GameData::challengeModeLevelFourRewardOne,
    &GameData::challengeModeLevelFourRewardTwo,    &GameData::challengeModeLevelFourRewardThree,
    &GameData::challengeModeLevelFiveRewardOne,    &GameData::challengeModeLevelFiveRewardTwo,
    &GameData::challengeModeLevelFiveRewardThree};

} // namespace saved_game_data
