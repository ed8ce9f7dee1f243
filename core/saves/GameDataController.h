/*
 * Declares the component that stands between the game's live values and the saved progress record.
 * Its reference members point to values that play code changes, and SaveData passes the component
 * to the save system, where a GameData snapshot can be built from it. The references must
 * therefore be linked before saving. Success is announced through OnChanged.
 */
#pragma once

#include "core/values/References.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace engine {
class TypeRegistry;
}

// The save bridge of the progress record: links the value assets the game changes during play.
class GameDataController : public engine::Behaviour {
public:
    // Raised after the progress file was written (not when writing failed).
    engine::Event<> OnChanged;
    // The Ref ending is not a reliable guide: weaponEquippedName, the hard-mode, spawn point and
    // challenge members are references too, just without it.
    IntReference gameScoreRef;
    IntReference gemsCollectedRef;
    IntReference levelsClearedRef;
    IntReference enemiesKilledRef;
    // Entries of this list are saved as they are; no total is derived from it.
    ListReference secretAreaLocationsRef;
    StringReference weaponEquippedName;
    // Hard-mode values exist for eighteen levels, against fifteen for the chest and kid lists, and
    // are int references to match the record's int fields.
    IntReference levelOneHardModeCleared;
    IntReference levelTwoHardModeCleared;
    IntReference levelThreeHardModeCleared;
    IntReference levelFourHardModeCleared;
    IntReference levelFiveHardModeCleared;
    IntReference levelSixHardModeCleared;
    IntReference levelSevenHardModeCleared;
    IntReference levelEightHardModeCleared;
    IntReference levelNineHardModeCleared;
    IntReference levelTenHardModeCleared;
    IntReference levelElevenHardModeCleared;
    IntReference levelTwelveHardModeCleared;
    IntReference levelThirteenHardModeCleared;
    IntReference levelFourteenHardModeCleared;
    IntReference levelFifteenHardModeCleared;
    IntReference levelSixteenHardModeCleared;
    IntReference levelSeventeenHardModeCleared;
    IntReference levelEighteenHardModeCleared;
    // These four members together describe one spawn point, so code that moves it should update
    // them all before saving.
    StringReference spawnPointFlagName;
    IntReference spawnPointLevel;
    FloatReference spawnPointX;
    FloatReference spawnPointY;
    // Five challenge levels, each with one time and three rewards.
    IntReference challengeModeLevelOneTime;
    IntReference challengeModeLevelTwoTime;
    IntReference challengeModeLevelThreeTime;
    IntReference challengeModeLevelFourTime;
    IntReference challengeModeLevelFiveTime;
    BoolReference challengeModeLevelOneRewardOne;
    BoolReference challengeModeLevelOneRewardTwo;
    BoolReference challengeModeLevelOneRewardThree;
    BoolReference challengeModeLevelTwoRewardOne;
    BoolReference challengeModeLevelTwoRewardTwo;
    BoolReference challengeModeLevelTwoRewardThree;
    BoolReference challengeModeLevelThreeRewardOne;
    BoolReference challengeModeLevelThreeRewardTwo;
    BoolReference challengeModeLevelThreeRewardThree;
    BoolReference challengeModeLevelFourRewardOne;
    BoolReference challengeModeLevelFourRewardTwo;
    BoolReference challengeModeLevelFourRewardThree;
    BoolReference challengeModeLevelFiveRewardOne;
    BoolReference challengeModeLevelFiveRewardTwo;
    BoolReference challengeModeLevelFiveRewardThree;
    // The number of entries in each chest list counts towards its act total: levels one to five
    // for act 1, six to ten for act 2, eleven to fifteen for act 3.
    ListReference levelOneChestsCollectedRef;
    ListReference levelTwoChestsCollectedRef;
    ListReference levelThreeChestsCollectedRef;
    ListReference levelFourChestsCollectedRef;
    ListReference levelFiveChestsCollectedRef;
    ListReference levelSixChestsCollectedRef;
    ListReference levelSevenChestsCollectedRef;
    ListReference levelEightChestsCollectedRef;
    ListReference levelNineChestsCollectedRef;
    ListReference levelTenChestsCollectedRef;
    ListReference levelElevenChestsCollectedRef;
    ListReference levelTwelveChestsCollectedRef;
    ListReference levelThirteenChestsCollectedRef;
    ListReference levelFourteenChestsCollectedRef;
    ListReference levelFifteenChestsCollectedRef;
    // Grouped into acts in the same way as the chests, but summed separately.
    ListReference levelOneKidsRescuedRef;
    ListReference levelTwoKidsRescuedRef;
    ListReference levelThreeKidsRescuedRef;
    ListReference levelFourKidsRescuedRef;
    ListReference levelFiveKidsRescuedRef;
    ListReference levelSixKidsRescuedRef;
    ListReference levelSevenKidsRescuedRef;
    ListReference levelEightKidsRescuedRef;
    ListReference levelNineKidsRescuedRef;
    ListReference levelTenKidsRescuedRef;
    ListReference levelElevenKidsRescuedRef;
    ListReference levelTwelveKidsRescuedRef;
    ListReference levelThirteenKidsRescuedRef;
    ListReference levelFourteenKidsRescuedRef;
    ListReference levelFifteenKidsRescuedRef;
    // A plain value instead of a reference, so it does not follow the play time between saves.
    float totalTimePlayed = 0.0f; // set from the total play time when saving

    // Takes the total play time from the preferences, then writes "/gameplay.data".
    void SaveData();

    // Static, since it describes the class and needs no instance.
    static void Reflect(engine::TypeRegistry& registry);
};
