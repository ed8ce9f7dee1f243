/*
 * Builds a table of record layouts, each a class name with an ordered list of typed members, and
 * hands the same table to every caller. Regular runs of names are generated by loops, the rest are
 * written out. Names and types here have to match the save files exactly, and the order in which
 * members are appended is the order of the layout, so moving a loop or a line changes the format.
 */
#pragma once

#include "engine/serialization/NrbfClassLayout.h"

#include <string>
#include <vector>

namespace savefile {

// The five save records, field by field in declaration order: the file format itself. A dump names its class
// and fields but not their types, so building a file from a dump needs these. Header only, so the tool needs
// nothing but the engine's serialization.
inline const std::vector<engine::NrbfClassLayout>& SaveRecordLayouts() {
    using engine::NrbfType;
    // The lambda runs once, on the first call, and later calls return the finished vector. Being
    // static, it lasts until the program ends, so callers may keep the reference.
    static const std::vector<engine::NrbfClassLayout> layouts = [] {
        const char* const levels[] = {"One",      "Two",      "Three",   "Four",    "Five",      "Six",
                                      "Seven",    "Eight",    "Nine",    "Ten",     "Eleven",    "Twelve",
                                      "Thirteen", "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen"};
        // Puts a number word between prefix and suffix: index 0 with "level" and "HardModeCleared"
        // gives "levelOneHardModeCleared". The index counts from 0 and is not checked, so it must
        // stay within 0 to 17.
        auto level = [&](int index, const char* prefix, const char* suffix) {
            return std::string(prefix) + levels[index] + suffix;
        };

        engine::NrbfClassLayout game{"GameData", {}};
        // Appends to game through a reference, so the sequence of add calls below is the field
        // order of GameData.
        auto add = [&](std::string name, NrbfType type) { game.Members.push_back({std::move(name), type}); };
        for (const char* name :
             {"gameScore", "gemsCollected", "levelsCleared", "totalAct1ChestsCollected", "totalAct2ChestsCollected",
              "totalAct3ChestsCollected", "totalAct1KidsRescued", "totalAct2KidsRescued", "totalAct3KidsRescued"})
            add(name, NrbfType::Int32);
        add("totalPlayTime", NrbfType::Single);
        add("enemiesKilled", NrbfType::Int32);
        add("secretAreaLocations", NrbfType::StringList);
        add("weaponEquippedName", NrbfType::String);
        for (int i = 0; i < 18; ++i) add(level(i, "level", "HardModeCleared"), NrbfType::Int32);
        add("spawnPointFlagName", NrbfType::String);
        add("spawnPointLevel", NrbfType::Int32);
        add("spawnPointX", NrbfType::Single);
        add("spawnPointY", NrbfType::Single);
        // All fifteen chest lists come before the first kids list; the two are not interleaved by
        // level. The last name of this run is "levelFifteenChestsCollected".
        for (int i = 0; i < 15; ++i) add(level(i, "level", "ChestsCollected"), NrbfType::StringList);
        for (int i = 0; i < 15; ++i) add(level(i, "level", "KidsRescued"), NrbfType::StringList);
        for (int i = 0; i < 5; ++i) add(level(i, "challengeModeLevel", "Time"), NrbfType::Int32);
        // Here the rewards are grouped by level: challengeModeLevelOneRewardOne, RewardTwo and
        // RewardThree come before challengeModeLevelTwoRewardOne. That makes 5 times 3 = 15 flags,
        // after the five times.
        for (int i = 0; i < 5; ++i)
            for (const char* reward : {"RewardOne", "RewardTwo", "RewardThree"})
                add(level(i, "challengeModeLevel", reward), NrbfType::Boolean);

        // Types cannot be told from the names: the three repurchase fields are strings, although
        // the gem and coin totals beside them are integers.
        engine::NrbfClassLayout shop{"ShopData",
                                     {{"itemsPurchased", NrbfType::StringList},
                                      {"multiItemsPurchased", NrbfType::StringList},
                                      {"coinsCollected", NrbfType::Int32},
                                      {"greenGemsCollected", NrbfType::Int32},
                                      {"blueGemsCollected", NrbfType::Int32},
                                      {"purpleGemsCollected", NrbfType::Int32},
                                      {"extraLifeRepurchases", NrbfType::String},
                                      {"extraKnifeAmmoRepurchases", NrbfType::String},
                                      {"extraFireAmmoRepurchases", NrbfType::String}}};

        engine::NrbfClassLayout options{"GameOptionsData",
                                        {{"gameDifficulty", NrbfType::String},
                                         {"cameraSize", NrbfType::String},
                                         {"framesPerSecond", NrbfType::Int32},
                                         {"battleQuotesState", NrbfType::String},
                                         {"weaponAutoPickup", NrbfType::Boolean}}};

        engine::NrbfClassLayout controls{"ControlOptionsData",
                                         {{"controlsType", NrbfType::String}, {"joystickType", NrbfType::String}}};
        // Eleven positions, each an array of floats, follow the two strings given above.
        for (const char* name :
             {"fixedJoystickPosition", "jumpButtonPosition", "attackButtonPosition", "dashButtonPosition",
              "swapWeaponButtonPosition", "skipTextButtonPosition", "switchButtonPosition", "dPadUpButtonPosition",
              "dPadDownButtonPosition", "dPadLeftButtonPosition", "dPadRightButtonPosition"})
            controls.Members.push_back({name, NrbfType::SingleArray});
        // The scales are single floats and keep an order of their own: the attack button comes
        // before the jump button here, but after it among the positions. The up and down buttons
        // of the d-pad have a position but no scale.
        for (const char* name :
             {"dPadLeftScale", "dPadRightScale", "attackButtonScale", "jumpButtonScale", "dashButtonScale",
              "swapWeaponButtonScale", "skipTextButtonScale", "switchButtonScale"})
            controls.Members.push_back({name, NrbfType::Single});

        engine::NrbfClassLayout sound{"SoundOptionsData",
                                      {{"musicEnabled", NrbfType::Boolean},
                                       {"soundEffectsEnabled", NrbfType::Boolean},
                                       {"audioVolumeLevel", NrbfType::Single},
                                       {"sfxVolumeLevel", NrbfType::Single}}};
        return std::vector<engine::NrbfClassLayout>{game, shop, options, controls, sound};
    }();
    return layouts;
}

} // namespace savefile
