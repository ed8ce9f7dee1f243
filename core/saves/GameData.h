/*
 * Declares the flat record that holds one snapshot of the player's progress. A record starts out
 * with defaults or is built from a GameDataController, and Fields() then exposes its members by
 * name to the save code. Most values are copies of live ones, while the six act totals are worked
 * out from the record's own lists.
 */
#pragma once

#include "core/saves/SaveField.h"

#include <vector>

// A forward declaration is enough, as the controller appears here just as a reference parameter;
// this keeps the engine headers out of users of the record.
class GameDataController;

// The progress record ("/gameplay.data"). Its public fields, in this order, with these names and
// types, are the file format.
class GameData {
public:
    int gameScore = 0;
    int gemsCollected = 0;
    int levelsCleared = 0;
    // The act totals are derived by the converting constructor. Changing a list afterwards does
    // not update them.
    int totalAct1ChestsCollected = 0;
    int totalAct2ChestsCollected = 0;
    int totalAct3ChestsCollected = 0;
    int totalAct1KidsRescued = 0;
    int totalAct2KidsRescued = 0;
    int totalAct3KidsRescued = 0;
    // Filled from the controller's totalTimePlayed, which has a different name.
    float totalPlayTime = 0.0f;
    int enemiesKilled = 0;
    SaveList secretAreaLocations;
    SaveText weaponEquippedName;
    // Kept as int although the name reads like a flag; changing the type would change the file
    // format.
    int levelOneHardModeCleared = 0;
    int levelTwoHardModeCleared = 0;
    int levelThreeHardModeCleared = 0;
    int levelFourHardModeCleared = 0;
    int levelFiveHardModeCleared = 0;
    int levelSixHardModeCleared = 0;
    int levelSevenHardModeCleared = 0;
    int levelEightHardModeCleared = 0;
    int levelNineHardModeCleared = 0;
    int levelTenHardModeCleared = 0;
    int levelElevenHardModeCleared = 0;
    int levelTwelveHardModeCleared = 0;
    int levelThirteenHardModeCleared = 0;
    int levelFourteenHardModeCleared = 0;
    int levelFifteenHardModeCleared = 0;
    int levelSixteenHardModeCleared = 0;
    int levelSeventeenHardModeCleared = 0;
    int levelEighteenHardModeCleared = 0;
    SaveText spawnPointFlagName;
    int spawnPointLevel = 0;
    float spawnPointX = 0.0f;
    float spawnPointY = 0.0f;
    // One list per level, one to fifteen; five levels in a row make an act.
    SaveList levelOneChestsCollected;
    SaveList levelTwoChestsCollected;
    SaveList levelThreeChestsCollected;
    SaveList levelFourChestsCollected;
    SaveList levelFiveChestsCollected;
    SaveList levelSixChestsCollected;
    SaveList levelSevenChestsCollected;
    SaveList levelEightChestsCollected;
    SaveList levelNineChestsCollected;
    SaveList levelTenChestsCollected;
    SaveList levelElevenChestsCollected;
    SaveList levelTwelveChestsCollected;
    SaveList levelThirteenChestsCollected;
    SaveList levelFourteenChestsCollected;
    SaveList levelFifteenChestsCollected;
    SaveList levelOneKidsRescued;
    SaveList levelTwoKidsRescued;
    SaveList levelThreeKidsRescued;
    SaveList levelFourKidsRescued;
    SaveList levelFiveKidsRescued;
    SaveList levelSixKidsRescued;
    SaveList levelSevenKidsRescued;
    SaveList levelEightKidsRescued;
    SaveList levelNineKidsRescued;
    SaveList levelTenKidsRescued;
    SaveList levelElevenKidsRescued;
    SaveList levelTwelveKidsRescued;
    SaveList levelThirteenKidsRescued;
    SaveList levelFourteenKidsRescued;
    SaveList levelFifteenKidsRescued;
    // Challenge levels are numbered one to five on their own.
    int challengeModeLevelOneTime = 0;
    int challengeModeLevelTwoTime = 0;
    int challengeModeLevelThreeTime = 0;
    int challengeModeLevelFourTime = 0;
    int challengeModeLevelFiveTime = 0;
    bool challengeModeLevelOneRewardOne = false;
    bool challengeModeLevelOneRewardTwo = false;
    bool challengeModeLevelOneRewardThree = false;
    bool challengeModeLevelTwoRewardOne = false;
    bool challengeModeLevelTwoRewardTwo = false;
    bool challengeModeLevelTwoRewardThree = false;
    bool challengeModeLevelThreeRewardOne = false;
    bool challengeModeLevelThreeRewardTwo = false;
    bool challengeModeLevelThreeRewardThree = false;
    bool challengeModeLevelFourRewardOne = false;
    bool challengeModeLevelFourRewardTwo = false;
    bool challengeModeLevelFourRewardThree = false;
    bool challengeModeLevelFiveRewardOne = false;
    bool challengeModeLevelFiveRewardTwo = false;
    bool challengeModeLevelFiveRewardThree = false;

    // Leaves numbers at 0 and flags at false, with default-built texts and lists.
    GameData() = default;
    // Explicit, so a controller is not turned into a record by accident.
    explicit GameData(const GameDataController& data);

    static constexpr const char* kClassName = "GameData";
    static const std::vector<SaveField<GameData>>& Fields();
};
