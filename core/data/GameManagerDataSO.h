/*
 * Keeps the settings and progress of a run in one asset with two kinds of member. Plain values,
 * such as the switches, CurrentLevel and the time limits, sit in the asset itself. Scores,
 * currencies and per-level results are pointers to separate variable assets, so a holder of the
 * same variable sees a change without going through this class. These pointers start as null, and
 * the class has no code that frees them. Per-level members are told apart by a number in their
 * name, which maps to a scene differently for the hard-mode, chest and challenge groups.
 */
#pragma once

#include "core/values/BoolVariable.h"
#include "core/values/IntVariable.h"
#include "core/values/ListVariable.h"
#include "core/values/StringVariable.h"
#include "engine/asset/Asset.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}
// Only a pointer to it is held, so code that reads through LevelData needs the full class from
// LevelDataSO.h.
class LevelDataSO;

// The one asset every scene shares: build settings, the place in the campaign, links to the value
// assets that hold score, currencies and per-level progress, challenge results and the checkpoint.
// It lives for the run and is never saved as such; the save bridges copy its values out.
class GameManagerDataSO : public engine::DataAsset {
public:
    // Build, edition and scene settings.
    std::string AppVersionNumber;
    bool EnableDebugWarnings = false;
    bool PlayGamesServicesDebugLogging = false;
    bool EnableFPSCounter = false;
    bool DemoMode = false;
    bool ShowStartupMessage = false;
    bool StartupMessageDisplayed = false;
    bool GameSequenceActive = false;
    // On by default, as are OccludeObjects and OccludeEnemies; the other switches in this group
    // start off.
    bool BulletLighting = true;
    int TargetFPS = 200;
    bool ShowGameTipsOnStartupMessage = false;
    bool OccludeObjects = true;
    bool OccludeEnemies = true;
    int ObjectOcclusionDistance = 300;
    // By default 100 more than for objects: a distance of 350 is past the object limit but still
    // within this one.
    int EnemyOcclusionDistance = 400;
    // The defaults rise in steps of 10, and nothing in the class keeps the three in order when
    // they are changed.
    int CameraZoomLevelOne = 90;
    int CameraZoomLevelTwo = 100;
    int CameraZoomLevelThree = 110;

    // Shared values and the place in the campaign.
    StringVariable* DifficultySetting = nullptr;
    IntVariable* EnemiesKilled = nullptr;
    ListVariable* SecretAreaLocations = nullptr;
    StringVariable* SavedEquippedWeapon = nullptr;
    // World and level start at 1, not 0, and are plain numbers in this asset rather than variable
    // assets.
    int CurrentWorld = 1;
    int CurrentLevel = 1;
    int MaxLevels = 1;
    int Act1TotalChests = 0;
    int Act2TotalChests = 0;
    int Act3TotalChests = 0;
    int TotalSecretAreas = 0;
    int TotalChests = 0;
    float CameraSpeed = 8.0f;
    float ReturnCameraSpeed = 20.0f;
    // Holds names rather than pointers, so entries do not dangle when the objects of a scene are
    // destroyed.
    std::vector<std::string> SpawnPointObjectsActive;
    // Has no initialiser here, so its starting value is what engine::Vector3 gives itself by
    // default.
    engine::Vector3 SpawnPoint;
    LevelDataSO* LevelData = nullptr;

    // Score and currencies.
    IntVariable* GameScore = nullptr;
    IntVariable* FinalGameScore = nullptr;
    IntVariable* WorldsCleared = nullptr;
    IntVariable* LevelsCleared = nullptr;
    IntVariable* CoinsCollected = nullptr;
    IntVariable* GemsCollected = nullptr;
    IntVariable* GreenGemsCollected = nullptr;
    IntVariable* BlueGemsCollected = nullptr;
    IntVariable* PurpleGemsCollected = nullptr;

    // Cleared on "hard": member N belongs to scene N + 1.
    IntVariable* LevelOneHardModeCleared = nullptr;
    IntVariable* LevelTwoHardModeCleared = nullptr;
    IntVariable* LevelThreeHardModeCleared = nullptr;
    IntVariable* LevelFourHardModeCleared = nullptr;
    IntVariable* LevelFiveHardModeCleared = nullptr;
    // The rule has no gaps in this group: this member is scene 7, and LevelEighteenHardModeCleared
    // is scene 19.
    IntVariable* LevelSixHardModeCleared = nullptr;
    IntVariable* LevelSevenHardModeCleared = nullptr;
    IntVariable* LevelEightHardModeCleared = nullptr;
    IntVariable* LevelNineHardModeCleared = nullptr;
    IntVariable* LevelTenHardModeCleared = nullptr;
    IntVariable* LevelElevenHardModeCleared = nullptr;
    IntVariable* LevelTwelveHardModeCleared = nullptr;
    IntVariable* LevelThirteenHardModeCleared = nullptr;
    IntVariable* LevelFourteenHardModeCleared = nullptr;
    IntVariable* LevelFifteenHardModeCleared = nullptr;
    IntVariable* LevelSixteenHardModeCleared = nullptr;
    IntVariable* LevelSeventeenHardModeCleared = nullptr;
    IntVariable* LevelEighteenHardModeCleared = nullptr;

    // Opened chests: One to Five are scenes 2 to 6, Six to Ten 8 to 12, Eleven to Fifteen 14 to 18.
    ListVariable* LevelOneChestsCollected = nullptr;
    ListVariable* LevelTwoChestsCollected = nullptr;
    ListVariable* LevelThreeChestsCollected = nullptr;
    ListVariable* LevelFourChestsCollected = nullptr;
    ListVariable* LevelFiveChestsCollected = nullptr;
    // Scene 7 has no chest list, so from here the number is two behind the scene. In whole-number
    // division, scene = N + 1 + (N - 1) / 5: 5 gives 6, 6 gives 8, 11 gives 14 and 15 gives 18.
    // The same number can thus mean another scene than in the hard-mode group, where six is scene
    // 7.
    ListVariable* LevelSixChestsCollected = nullptr;
    ListVariable* LevelSevenChestsCollected = nullptr;
    ListVariable* LevelEightChestsCollected = nullptr;
    ListVariable* LevelNineChestsCollected = nullptr;
    ListVariable* LevelTenChestsCollected = nullptr;
    // The second gap, at scene 13, puts the number three behind the scene from here on.
    ListVariable* LevelElevenChestsCollected = nullptr;
    ListVariable* LevelTwelveChestsCollected = nullptr;
    ListVariable* LevelThirteenChestsCollected = nullptr;
    ListVariable* LevelFourteenChestsCollected = nullptr;
    ListVariable* LevelFifteenChestsCollected = nullptr;

    // Rescued children, by the same scenes as the chest lists.
    ListVariable* LevelOneKidsRescued = nullptr;
    // Kept apart for each level, unlike LevelDataSO::ChildrenRescued, which covers just the level
    // being played.
    ListVariable* LevelTwoKidsRescued = nullptr;
    ListVariable* LevelThreeKidsRescued = nullptr;
    ListVariable* LevelFourKidsRescued = nullptr;
    ListVariable* LevelFiveKidsRescued = nullptr;
    ListVariable* LevelSixKidsRescued = nullptr;
    ListVariable* LevelSevenKidsRescued = nullptr;
    ListVariable* LevelEightKidsRescued = nullptr;
    ListVariable* LevelNineKidsRescued = nullptr;
    ListVariable* LevelTenKidsRescued = nullptr;
    ListVariable* LevelElevenKidsRescued = nullptr;
    ListVariable* LevelTwelveKidsRescued = nullptr;
    ListVariable* LevelThirteenKidsRescued = nullptr;
    ListVariable* LevelFourteenKidsRescued = nullptr;
    ListVariable* LevelFifteenKidsRescued = nullptr;

    // Challenge mode: limits tightest first, rewards, best times (scene 19 + N).
    int TimeLimit1 = 0;
    // The asset has a single set of limits, not one for each challenge level, and their order
    // rests on the data alone. With limits of 60, 90 and 120, a time of 75 misses the first and
    // meets the other two.
    int TimeLimit2 = 0;
    int TimeLimit3 = 0;
    int GreenGemsRewardAmount = 0;
    int BlueGemsRewardAmount = 0;
    int PurpleGemsRewardAmount = 0;
    IntVariable* VialsBroken = nullptr;
    // The five times cover scenes 20 to 24; ChallengeModeLevelThreeTime, for example, is scene 22.
    IntVariable* ChallengeModeLevelOneTime = nullptr;
    IntVariable* ChallengeModeLevelTwoTime = nullptr;
    IntVariable* ChallengeModeLevelThreeTime = nullptr;
    IntVariable* ChallengeModeLevelFourTime = nullptr;
    IntVariable* ChallengeModeLevelFiveTime = nullptr;
    // Three flags for each of five levels. Each needs a BoolVariable of its own, because two
    // members pointing to the same one would change together.
    BoolVariable* ChallengeModeLevelOneRewardOne = nullptr;
    BoolVariable* ChallengeModeLevelOneRewardTwo = nullptr;
    BoolVariable* ChallengeModeLevelOneRewardThree = nullptr;
    BoolVariable* ChallengeModeLevelTwoRewardOne = nullptr;
    BoolVariable* ChallengeModeLevelTwoRewardTwo = nullptr;
    BoolVariable* ChallengeModeLevelTwoRewardThree = nullptr;
    BoolVariable* ChallengeModeLevelThreeRewardOne = nullptr;
    BoolVariable* ChallengeModeLevelThreeRewardTwo = nullptr;
    BoolVariable* ChallengeModeLevelThreeRewardThree = nullptr;
    BoolVariable* ChallengeModeLevelFourRewardOne = nullptr;
    BoolVariable* ChallengeModeLevelFourRewardTwo = nullptr;
    BoolVariable* ChallengeModeLevelFourRewardThree = nullptr;
    BoolVariable* ChallengeModeLevelFiveRewardOne = nullptr;
    BoolVariable* ChallengeModeLevelFiveRewardTwo = nullptr;
    BoolVariable* ChallengeModeLevelFiveRewardThree = nullptr;

    static void Reflect(engine::TypeRegistry& registry);
};
