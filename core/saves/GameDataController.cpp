/*
 * Saves the player's progress on request and makes the controller known to the engine's
 * reflection. SaveData first refreshes the play time from the preferences, then hands the whole
 * controller to SaveSystem, and tells listeners when that reports success. Reflect registers the
 * event, the linked values, the play time and SaveData under text names.
 */
#include "core/saves/GameDataController.h"

#include "core/saves/SaveSystem.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/storage/StorageModule.h"

namespace {
// Key under which the play time is looked up in the preferences. It differs from both the
// controller's totalTimePlayed and the record's totalPlayTime, so the three names must not be
// mixed up.
constexpr const char* kTotalPlayTimeKey = "TotalPlayTime";

// Reads the play time and never returns less than 0. A missing storage module or a missing key
// gives 0, so saving can go on without a stored time.
float TotalPlayTime() {
    // Looked up on each call and checked for null, so no pointer is kept between saves.
    engine::StorageModule* storage = engine::StorageModule::Current();
    float seconds = storage ? storage->preferences().GetFloat(kTotalPlayTimeKey, 0.0f) : 0.0f;
    // Negative values become 0: -3 gives 0, while 125.5 is returned unchanged. A NaN also ends up
    // as 0, because its comparison with 0 is false; writing the test as "less than 0" would let it
    // through.
    return seconds > 0.0f ? seconds : 0.0f;
}
} // namespace

// Can be called again at any time; each call reads the play time anew. It returns nothing, so
// OnChanged is the way to learn that a save succeeded.
void GameDataController::SaveData() {
    // Must come before the save, because the GameData constructor takes the play time from this
    // member. In the other order the file would get the time of the previous save. The member
    // keeps the new value even if writing then fails.
    totalTimePlayed = TotalPlayTime();
    // Listeners run inside this call, after SaveGameData has returned true, so a slow listener
    // holds up the caller of SaveData.
    if (SaveSystem::SaveGameData(*this)) OnChanged.Invoke();
}

// Describes the class to the type registry in one chained expression. Each entry pairs a text name
// with a member pointer, so a member renamed in code keeps its registered name until the string is
// changed as well.
void GameDataController::Reflect(engine::TypeRegistry& registry) {
    using Self = GameDataController;
    // Behaviour is given as the base type, matching the class declaration. A new reference needs
    // an entry in this chain as well as its declaration in the header and its copy in the GameData
    // constructor. The act totals have no entries here, because they belong to the record and not
    // to the controller. SaveData is registered as a method, so it can be found by name.
    registry.Add<GameDataController, engine::Behaviour>("GameDataController")
        .Field("OnChanged", &Self::OnChanged)
        .Field("gameScoreRef", &Self::gameScoreRef)
        .Field("gemsCollectedRef", &Self::gemsCollectedRef)
        .Field("levelsClearedRef", &Self::levelsClearedRef)
        .Field("enemiesKilledRef", &Self::enemiesKilledRef)
        .Field("secretAreaLocationsRef", &Self::secretAreaLocationsRef)
        .Field("weaponEquippedName", &Self::weaponEquippedName)
        .Field("levelOneHardModeCleared", &Self::levelOneHardModeCleared)
        .Field("levelTwoHardModeCleared", &Self::levelTwoHardModeCleared)
        .Field("levelThreeHardModeCleared", &Self::levelThreeHardModeCleared)
        .Field("levelFourHardModeCleared", &Self::levelFourHardModeCleared)
        .Field("levelFiveHardModeCleared", &Self::levelFiveHardModeCleared)
        .Field("levelSixHardModeCleared", &Self::levelSixHardModeCleared)
        .Field("levelSevenHardModeCleared", &Self::levelSevenHardModeCleared)
        .Field("levelEightHardModeCleared", &Self::levelEightHardModeCleared)
        .Field("levelNineHardModeCleared", &Self::levelNineHardModeCleared)
        .Field("levelTenHardModeCleared", &Self::levelTenHardModeCleared)
        .Field("levelElevenHardModeCleared", &Self::levelElevenHardModeCleared)
        .Field("levelTwelveHardModeCleared", &Self::levelTwelveHardModeCleared)
        .Field("levelThirteenHardModeCleared", &Self::levelThirteenHardModeCleared)
        .Field("levelFourteenHardModeCleared", &Self::levelFourteenHardModeCleared)
        .Field("levelFifteenHardModeCleared", &Self::levelFifteenHardModeCleared)
        .Field("levelSixteenHardModeCleared", &Self::levelSixteenHardModeCleared)
        .Field("levelSeventeenHardModeCleared", &Self::levelSeventeenHardModeCleared)
        .Field("levelEighteenHardModeCleared", &Self::levelEighteenHardModeCleared)
        .Field("spawnPointFlagName", &Self::spawnPointFlagName)
        .Field("spawnPointLevel", &Self::spawnPointLevel)
        .Field("spawnPointX", &Self::spawnPointX)
        .Field("spawnPointY", &Self::spawnPointY)
        .Field("challengeModeLevelOneTime", &Self::challengeModeLevelOneTime)
        .Field("challengeModeLevelTwoTime", &Self::challengeModeLevelTwoTime)
        .Field("challengeModeLevelThreeTime", &Self::challengeModeLevelThreeTime)
        .Field("challengeModeLevelFourTime", &Self::challengeModeLevelFourTime)
        .Field("challengeModeLevelFiveTime", &Self::challengeModeLevelFiveTime)
        .Field("challengeModeLevelOneRewardOne", &Self::challengeModeLevelOneRewardOne)
        .Field("challengeModeLevelOneRewardTwo", &Self::challengeModeLevelOneRewardTwo)
        .Field("challengeModeLevelOneRewardThree", &Self::challengeModeLevelOneRewardThree)
        .Field("challengeModeLevelTwoRewardOne", &Self::challengeModeLevelTwoRewardOne)
        .Field("challengeModeLevelTwoRewardTwo", &Self::challengeModeLevelTwoRewardTwo)
        .Field("challengeModeLevelTwoRewardThree", &Self::challengeModeLevelTwoRewardThree)
        .Field("challengeModeLevelThreeRewardOne", &Self::challengeModeLevelThreeRewardOne)
        .Field("challengeModeLevelThreeRewardTwo", &Self::challengeModeLevelThreeRewardTwo)
        .Field("challengeModeLevelThreeRewardThree", &Self::challengeModeLevelThreeRewardThree)
        .Field("challengeModeLevelFourRewardOne", &Self::challengeModeLevelFourRewardOne)
        .Field("challengeModeLevelFourRewardTwo", &Self::challengeModeLevelFourRewardTwo)
        .Field("challengeModeLevelFourRewardThree", &Self::challengeModeLevelFourRewardThree)
        .Field("challengeModeLevelFiveRewardOne", &Self::challengeModeLevelFiveRewardOne)
        .Field("challengeModeLevelFiveRewardTwo", &Self::challengeModeLevelFiveRewardTwo)
        .Field("challengeModeLevelFiveRewardThree", &Self::challengeModeLevelFiveRewardThree)
        .Field("levelOneChestsCollectedRef", &Self::levelOneChestsCollectedRef)
        .Field("levelTwoChestsCollectedRef", &Self::levelTwoChestsCollectedRef)
        .Field("levelThreeChestsCollectedRef", &Self::levelThreeChestsCollectedRef)
        .Field("levelFourChestsCollectedRef", &Self::levelFourChestsCollectedRef)
        .Field("levelFiveChestsCollectedRef", &Self::levelFiveChestsCollectedRef)
        .Field("levelSixChestsCollectedRef", &Self::levelSixChestsCollectedRef)
        .Field("levelSevenChestsCollectedRef", &Self::levelSevenChestsCollectedRef)
        .Field("levelEightChestsCollectedRef", &Self::levelEightChestsCollectedRef)
        .Field("levelNineChestsCollectedRef", &Self::levelNineChestsCollectedRef)
        .Field("levelTenChestsCollectedRef", &Self::levelTenChestsCollectedRef)
        .Field("levelElevenChestsCollectedRef", &Self::levelElevenChestsCollectedRef)
        .Field("levelTwelveChestsCollectedRef", &Self::levelTwelveChestsCollectedRef)
        .Field("levelThirteenChestsCollectedRef", &Self::levelThirteenChestsCollectedRef)
        .Field("levelFourteenChestsCollectedRef", &Self::levelFourteenChestsCollectedRef)
        .Field("levelFifteenChestsCollectedRef", &Self::levelFifteenChestsCollectedRef)
        .Field("levelOneKidsRescuedRef", &Self::levelOneKidsRescuedRef)
        .Field("levelTwoKidsRescuedRef", &Self::levelTwoKidsRescuedRef)
        .Field("levelThreeKidsRescuedRef", &Self::levelThreeKidsRescuedRef)
        .Field("levelFourKidsRescuedRef", &Self::levelFourKidsRescuedRef)
        .Field("levelFiveKidsRescuedRef", &Self::levelFiveKidsRescuedRef)
        .Field("levelSixKidsRescuedRef", &Self::levelSixKidsRescuedRef)
        .Field("levelSevenKidsRescuedRef", &Self::levelSevenKidsRescuedRef)
        .Field("levelEightKidsRescuedRef", &Self::levelEightKidsRescuedRef)
        .Field("levelNineKidsRescuedRef", &Self::levelNineKidsRescuedRef)
        .Field("levelTenKidsRescuedRef", &Self::levelTenKidsRescuedRef)
        .Field("levelElevenKidsRescuedRef", &Self::levelElevenKidsRescuedRef)
        .Field("levelTwelveKidsRescuedRef", &Self::levelTwelveKidsRescuedRef)
        .Field("levelThirteenKidsRescuedRef", &Self::levelThirteenKidsRescuedRef)
        .Field("levelFourteenKidsRescuedRef", &Self::levelFourteenKidsRescuedRef)
        .Field("levelFifteenKidsRescuedRef", &Self::levelFifteenKidsRescuedRef)
        .Field("totalTimePlayed", &Self::totalTimePlayed)
        .Method("SaveData", &Self::SaveData);
}
