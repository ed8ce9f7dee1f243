/*
 * Turns the live values linked by a GameDataController into a GameData record, and lists that
 * record's members for the save code. The constructor runs in two stages: it first copies the
 * scores, flags, texts and lists, then works out the per-act totals from the lists it has just
 * copied. Fields() is independent of any one record: it pairs a name with a member pointer for
 * each saved value. A new saved value therefore has to be added in both places, or it is either
 * listed but left at its default, or copied but missing from the table.
 */
#include "core/saves/GameData.h"

#include "core/saves/BridgeValues.h"
#include "core/saves/GameDataController.h"

namespace {
// Adds up the sizes of the given lists; it counts entries and does not look at what they hold, so
// a duplicate entry counts twice. For lists of 2, 0, 3, 1 and 0 entries the result is 6. It takes
// pointers so that the braced call copies no list, and each pointer must be non-null because it is
// dereferenced unchecked.
int Entries(std::initializer_list<const SaveList*> lists) {
    // Summed as std::size_t, the type that size() results fit, and narrowed once at the end. With
    // no lists, or just empty ones, it stays 0.
    std::size_t total = 0;
    for (const SaveList* list : lists) total += list->size();
    // The cast is explicit because the record's total fields are int; the sum has to fit that
    // range.
    return static_cast<int>(total);
}
} // namespace

// Takes a snapshot of the controller's current values, so it should run at the moment of saving.
// The controller is taken by const reference, and the one value that has to be prepared beforehand
// is totalTimePlayed, which GameDataController::SaveData sets first. The order of the plain copies
// is free, but the per-act totals must come after the chest and kid lists.
GameData::GameData(const GameDataController& data) {
    // The number references convert to plain numbers in these assignments, so the record keeps
    // values and not links to the assets.
    gameScore = data.gameScoreRef;
    gemsCollected = data.gemsCollectedRef;
    levelsCleared = data.levelsClearedRef;
    enemiesKilled = data.enemiesKilledRef;
    // Lists and texts go through the ListOf and TextOf helpers instead of a direct assignment,
    // because the record stores them as SaveList and SaveText.
    secretAreaLocations = ListOf(data.secretAreaLocationsRef);
    weaponEquippedName = TextOf(data.weaponEquippedName);
    // These eighteen members are references even though their names lack the Ref ending, and they
    // are copied as ints, not as bools. When adding a level, check that both sides of the line
    // name the same level: a mismatch would still compile, as the types are equal.
    levelOneHardModeCleared = data.levelOneHardModeCleared;
    levelTwoHardModeCleared = data.levelTwoHardModeCleared;
    levelThreeHardModeCleared = data.levelThreeHardModeCleared;
    levelFourHardModeCleared = data.levelFourHardModeCleared;
    levelFiveHardModeCleared = data.levelFiveHardModeCleared;
    levelSixHardModeCleared = data.levelSixHardModeCleared;
    levelSevenHardModeCleared = data.levelSevenHardModeCleared;
    levelEightHardModeCleared = data.levelEightHardModeCleared;
    levelNineHardModeCleared = data.levelNineHardModeCleared;
    levelTenHardModeCleared = data.levelTenHardModeCleared;
    levelElevenHardModeCleared = data.levelElevenHardModeCleared;
    levelTwelveHardModeCleared = data.levelTwelveHardModeCleared;
    levelThirteenHardModeCleared = data.levelThirteenHardModeCleared;
    levelFourteenHardModeCleared = data.levelFourteenHardModeCleared;
    levelFifteenHardModeCleared = data.levelFifteenHardModeCleared;
    levelSixteenHardModeCleared = data.levelSixteenHardModeCleared;
    levelSeventeenHardModeCleared = data.levelSeventeenHardModeCleared;
    levelEighteenHardModeCleared = data.levelEighteenHardModeCleared;
    // The spawn point is spread over four values: flag name, level, x and y. They are copied
    // together so that the record describes one place.
    spawnPointFlagName = TextOf(data.spawnPointFlagName);
    spawnPointLevel = data.spawnPointLevel;
    spawnPointX = data.spawnPointX;
    spawnPointY = data.spawnPointY;
    // The chest lists cover levels one to fifteen, while the hard-mode values above run to
    // eighteen. Levels sixteen to eighteen thus have no list and add nothing to the act totals.
    levelOneChestsCollected = ListOf(data.levelOneChestsCollectedRef);
    levelTwoChestsCollected = ListOf(data.levelTwoChestsCollectedRef);
    levelThreeChestsCollected = ListOf(data.levelThreeChestsCollectedRef);
    levelFourChestsCollected = ListOf(data.levelFourChestsCollectedRef);
    levelFiveChestsCollected = ListOf(data.levelFiveChestsCollectedRef);
    levelSixChestsCollected = ListOf(data.levelSixChestsCollectedRef);
    levelSevenChestsCollected = ListOf(data.levelSevenChestsCollectedRef);
    levelEightChestsCollected = ListOf(data.levelEightChestsCollectedRef);
    levelNineChestsCollected = ListOf(data.levelNineChestsCollectedRef);
    levelTenChestsCollected = ListOf(data.levelTenChestsCollectedRef);
    levelElevenChestsCollected = ListOf(data.levelElevenChestsCollectedRef);
    levelTwelveChestsCollected = ListOf(data.levelTwelveChestsCollectedRef);
    levelThirteenChestsCollected = ListOf(data.levelThirteenChestsCollectedRef);
    levelFourteenChestsCollected = ListOf(data.levelFourteenChestsCollectedRef);
    levelFifteenChestsCollected = ListOf(data.levelFifteenChestsCollectedRef);
    // The kid lists follow the same fifteen-level layout as the chests and feed their own three
    // totals below.
    levelOneKidsRescued = ListOf(data.levelOneKidsRescuedRef);
    levelTwoKidsRescued = ListOf(data.levelTwoKidsRescuedRef);
    levelThreeKidsRescued = ListOf(data.levelThreeKidsRescuedRef);
    levelFourKidsRescued = ListOf(data.levelFourKidsRescuedRef);
    levelFiveKidsRescued = ListOf(data.levelFiveKidsRescuedRef);
    levelSixKidsRescued = ListOf(data.levelSixKidsRescuedRef);
    levelSevenKidsRescued = ListOf(data.levelSevenKidsRescuedRef);
    levelEightKidsRescued = ListOf(data.levelEightKidsRescuedRef);
    levelNineKidsRescued = ListOf(data.levelNineKidsRescuedRef);
    levelTenKidsRescued = ListOf(data.levelTenKidsRescuedRef);
    levelElevenKidsRescued = ListOf(data.levelElevenKidsRescuedRef);
    levelTwelveKidsRescued = ListOf(data.levelTwelveKidsRescuedRef);
    levelThirteenKidsRescued = ListOf(data.levelThirteenKidsRescuedRef);
    levelFourteenKidsRescued = ListOf(data.levelFourteenKidsRescuedRef);
    levelFifteenKidsRescued = ListOf(data.levelFifteenKidsRescuedRef);
    // Challenge mode has its own five levels, each with one int time and three reward flags. They
    // are separate from the fifteen levels with lists and play no part in the totals.
    challengeModeLevelOneTime = data.challengeModeLevelOneTime;
    challengeModeLevelTwoTime = data.challengeModeLevelTwoTime;
    challengeModeLevelThreeTime = data.challengeModeLevelThreeTime;
    challengeModeLevelFourTime = data.challengeModeLevelFourTime;
    challengeModeLevelFiveTime = data.challengeModeLevelFiveTime;
    // The rewards are copied as stored in their references; nothing here derives them from the
    // times above.
    challengeModeLevelOneRewardOne = data.challengeModeLevelOneRewardOne;
    challengeModeLevelOneRewardTwo = data.challengeModeLevelOneRewardTwo;
    challengeModeLevelOneRewardThree = data.challengeModeLevelOneRewardThree;
    challengeModeLevelTwoRewardOne = data.challengeModeLevelTwoRewardOne;
    challengeModeLevelTwoRewardTwo = data.challengeModeLevelTwoRewardTwo;
    challengeModeLevelTwoRewardThree = data.challengeModeLevelTwoRewardThree;
    challengeModeLevelThreeRewardOne = data.challengeModeLevelThreeRewardOne;
    challengeModeLevelThreeRewardTwo = data.challengeModeLevelThreeRewardTwo;
    challengeModeLevelThreeRewardThree = data.challengeModeLevelThreeRewardThree;
    challengeModeLevelFourRewardOne = data.challengeModeLevelFourRewardOne;
    challengeModeLevelFourRewardTwo = data.challengeModeLevelFourRewardTwo;
    challengeModeLevelFourRewardThree = data.challengeModeLevelFourRewardThree;
    challengeModeLevelFiveRewardOne = data.challengeModeLevelFiveRewardOne;
    challengeModeLevelFiveRewardTwo = data.challengeModeLevelFiveRewardTwo;
    challengeModeLevelFiveRewardThree = data.challengeModeLevelFiveRewardThree;
    // From here on the values are derived, not copied. Entries reads this record's own lists, so
    // moving these lines above the list copies would give 0 for each total. Act 1 covers levels
    // one to five: 3, 2, 0, 1 and 4 chests give 10.
    totalAct1ChestsCollected = Entries({&levelOneChestsCollected, &levelTwoChestsCollected, &levelThreeChestsCollected,
                                        &levelFourChestsCollected, &levelFiveChestsCollected});
    // Act 2 covers levels six to ten. The grouping exists just in these argument lists, so moving
    // a level to another act means editing both its chest line and its kid line.
    totalAct2ChestsCollected =
        Entries({&levelSixChestsCollected, &levelSevenChestsCollected, &levelEightChestsCollected,
                 &levelNineChestsCollected, &levelTenChestsCollected});
    // Act 3 covers levels eleven to fifteen.
    totalAct3ChestsCollected =
        Entries({&levelElevenChestsCollected, &levelTwelveChestsCollected, &levelThirteenChestsCollected,
                 &levelFourteenChestsCollected, &levelFifteenChestsCollected});
    // Kids use the same act borders as chests. The totals are recomputed for each snapshot, so
    // they agree with the lists saved beside them and need no counter during play.
    totalAct1KidsRescued = Entries({&levelOneKidsRescued, &levelTwoKidsRescued, &levelThreeKidsRescued,
                                    &levelFourKidsRescued, &levelFiveKidsRescued});
    totalAct2KidsRescued = Entries({&levelSixKidsRescued, &levelSevenKidsRescued, &levelEightKidsRescued,
                                    &levelNineKidsRescued, &levelTenKidsRescued});
    totalAct3KidsRescued = Entries({&levelElevenKidsRescued, &levelTwelveKidsRescued, &levelThirteenKidsRescued,
                                    &levelFourteenKidsRescued, &levelFifteenKidsRescued});
    // The names differ on the two sides, and the source is a plain float, not a reference. It
    // holds whatever was last stored there, so a record built without going through
    // GameDataController::SaveData can carry an older play time.
    totalPlayTime = data.totalTimePlayed;
}

// Gives the table that ties saved names to members of GameData. The entries hold member pointers,
// not addresses inside one object, so the same table serves any record, whether it is being read
// or filled.
const std::vector<SaveField<GameData>>& GameData::Fields() {
    // Built on the first call and kept until the program ends; later calls reuse it, and C++ makes
    // this first initialization thread-safe. The entries follow the declaration order in the
    // header, which is part of the file format, so new entries must keep both in step. The name is
    // a separate string: renaming a member leaves the saved name unchanged unless the string is
    // edited too, and the compiler can't tell when a name is paired with the wrong member of an
    // allowed type.
    static const std::vector<SaveField<GameData>> fields = {
        {"gameScore", &GameData::gameScore},
        {"gemsCollected", &GameData::gemsCollected},
        {"levelsCleared", &GameData::levelsCleared},
        {"totalAct1ChestsCollected", &GameData::totalAct1ChestsCollected},
        {"totalAct2ChestsCollected", &GameData::totalAct2ChestsCollected},
        {"totalAct3ChestsCollected", &GameData::totalAct3ChestsCollected},
        {"totalAct1KidsRescued", &GameData::totalAct1KidsRescued},
        {"totalAct2KidsRescued", &GameData::totalAct2KidsRescued},
        {"totalAct3KidsRescued", &GameData::totalAct3KidsRescued},
        {"totalPlayTime", &GameData::totalPlayTime},
        {"enemiesKilled", &GameData::enemiesKilled},
        {"secretAreaLocations", &GameData::secretAreaLocations},
        {"weaponEquippedName", &GameData::weaponEquippedName},
        {"levelOneHardModeCleared", &GameData::levelOneHardModeCleared},
        {"levelTwoHardModeCleared", &GameData::levelTwoHardModeCleared},
        {"levelThreeHardModeCleared", &GameData::levelThreeHardModeCleared},
        {"levelFourHardModeCleared", &GameData::levelFourHardModeCleared},
        {"levelFiveHardModeCleared", &GameData::levelFiveHardModeCleared},
        {"levelSixHardModeCleared", &GameData::levelSixHardModeCleared},
        {"levelSevenHardModeCleared", &GameData::levelSevenHardModeCleared},
        {"levelEightHardModeCleared", &GameData::levelEightHardModeCleared},
        {"levelNineHardModeCleared", &GameData::levelNineHardModeCleared},
        {"levelTenHardModeCleared", &GameData::levelTenHardModeCleared},
        {"levelElevenHardModeCleared", &GameData::levelElevenHardModeCleared},
        {"levelTwelveHardModeCleared", &GameData::levelTwelveHardModeCleared},
        {"levelThirteenHardModeCleared", &GameData::levelThirteenHardModeCleared},
        {"levelFourteenHardModeCleared", &GameData::levelFourteenHardModeCleared},
        {"levelFifteenHardModeCleared", &GameData::levelFifteenHardModeCleared},
        {"levelSixteenHardModeCleared", &GameData::levelSixteenHardModeCleared},
        {"levelSeventeenHardModeCleared", &GameData::levelSeventeenHardModeCleared},
        {"levelEighteenHardModeCleared", &GameData::levelEighteenHardModeCleared},
        {"spawnPointFlagName", &GameData::spawnPointFlagName},
        {"spawnPointLevel", &GameData::spawnPointLevel},
        {"spawnPointX", &GameData::spawnPointX},
        {"spawnPointY", &GameData::spawnPointY},
        {"levelOneChestsCollected", &GameData::levelOneChestsCollected},
        {"levelTwoChestsCollected", &GameData::levelTwoChestsCollected},
        {"levelThreeChestsCollected", &GameData::levelThreeChestsCollected},
        {"levelFourChestsCollected", &GameData::levelFourChestsCollected},
        {"levelFiveChestsCollected", &GameData::levelFiveChestsCollected},
        {"levelSixChestsCollected", &GameData::levelSixChestsCollected},
        {"levelSevenChestsCollected", &GameData::levelSevenChestsCollected},
        {"levelEightChestsCollected", &GameData::levelEightChestsCollected},
        {"levelNineChestsCollected", &GameData::levelNineChestsCollected},
        {"levelTenChestsCollected", &GameData::levelTenChestsCollected},
        {"levelElevenChestsCollected", &GameData::levelElevenChestsCollected},
        {"levelTwelveChestsCollected", &GameData::levelTwelveChestsCollected},
        {"levelThirteenChestsCollected", &GameData::levelThirteenChestsCollected},
        {"levelFourteenChestsCollected", &GameData::levelFourteenChestsCollected},
        {"levelFifteenChestsCollected", &GameData::levelFifteenChestsCollected},
        {"levelOneKidsRescued", &GameData::levelOneKidsRescued},
        {"levelTwoKidsRescued", &GameData::levelTwoKidsRescued},
        {"levelThreeKidsRescued", &GameData::levelThreeKidsRescued},
        {"levelFourKidsRescued", &GameData::levelFourKidsRescued},
        {"levelFiveKidsRescued", &GameData::levelFiveKidsRescued},
        {"levelSixKidsRescued", &GameData::levelSixKidsRescued},
        {"levelSevenKidsRescued", &GameData::levelSevenKidsRescued},
        {"levelEightKidsRescued", &GameData::levelEightKidsRescued},
        {"levelNineKidsRescued", &GameData::levelNineKidsRescued},
        {"levelTenKidsRescued", &GameData::levelTenKidsRescued},
        {"levelElevenKidsRescued", &GameData::levelElevenKidsRescued},
        {"levelTwelveKidsRescued", &GameData::levelTwelveKidsRescued},
        {"levelThirteenKidsRescued", &GameData::levelThirteenKidsRescued},
        {"levelFourteenKidsRescued", &GameData::levelFourteenKidsRescued},
        {"levelFifteenKidsRescued", &GameData::levelFifteenKidsRescued},
        {"challengeModeLevelOneTime", &GameData::challengeModeLevelOneTime},
        {"challengeModeLevelTwoTime", &GameData::challengeModeLevelTwoTime},
        {"challengeModeLevelThreeTime", &GameData::challengeModeLevelThreeTime},
        {"challengeModeLevelFourTime", &GameData::challengeModeLevelFourTime},
        {"challengeModeLevelFiveTime", &GameData::challengeModeLevelFiveTime},
        {"challengeModeLevelOneRewardOne", &GameData::challengeModeLevelOneRewardOne},
        {"challengeModeLevelOneRewardTwo", &GameData::challengeModeLevelOneRewardTwo},
        {"challengeModeLevelOneRewardThree", &GameData::challengeModeLevelOneRewardThree},
        {"challengeModeLevelTwoRewardOne", &GameData::challengeModeLevelTwoRewardOne},
        {"challengeModeLevelTwoRewardTwo", &GameData::challengeModeLevelTwoRewardTwo},
        {"challengeModeLevelTwoRewardThree", &GameData::challengeModeLevelTwoRewardThree},
        {"challengeModeLevelThreeRewardOne", &GameData::challengeModeLevelThreeRewardOne},
        {"challengeModeLevelThreeRewardTwo", &GameData::challengeModeLevelThreeRewardTwo},
        {"challengeModeLevelThreeRewardThree", &GameData::challengeModeLevelThreeRewardThree},
        {"challengeModeLevelFourRewardOne", &GameData::challengeModeLevelFourRewardOne},
        {"challengeModeLevelFourRewardTwo", &GameData::challengeModeLevelFourRewardTwo},
        {"challengeModeLevelFourRewardThree", &GameData::challengeModeLevelFourRewardThree},
        {"challengeModeLevelFiveRewardOne", &GameData::challengeModeLevelFiveRewardOne},
        {"challengeModeLevelFiveRewardTwo", &GameData::challengeModeLevelFiveRewardTwo},
        {"challengeModeLevelFiveRewardThree", &GameData::challengeModeLevelFiveRewardThree},
    };
    // The reference stays valid after the return because the vector is static; being const, it
    // can't be changed by callers.
    return fields;
}
