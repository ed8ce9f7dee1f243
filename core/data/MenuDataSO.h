/*
 * Declares the asset that gathers the menus' pictures, platform flags and per-level rescue lists
 * in one place, so that menu code can take them from a single object. It holds data only; its one
 * function describes the fields to the type registry.
 */
#pragma once

#include "core/values/References.h"
#include "engine/asset/Asset.h"

#include <vector>

namespace engine {
class TypeRegistry;
}

// Sprites and icons of the menus. Sprites are held as plain assets: whatever the sprite loader
// hands out for a sheet entry.
class MenuDataSO : public engine::DataAsset {
public:
    BoolReference IsAndroidPlatform;
    BoolReference IsIOSPlatform;
    bool ShowIntroMessage = true;
    // The sprite pointers start null and stay so until something assigns them, so a reader must
    // allow for a picture that was not set.
    engine::Asset* LevelSelectButtonDisabled = nullptr;
    engine::Asset* LevelSelectButton = nullptr;
    engine::Asset* LevelSelectButtonActive = nullptr;
    engine::Asset* LevelSelectBossButton = nullptr;
    engine::Asset* LevelSelectBossButtonActive = nullptr;
    engine::Asset* ChildDiamondInactive = nullptr;
    engine::Asset* ChildDiamondActive = nullptr;
    engine::Asset* SkullActive = nullptr;
    engine::Asset* SkullInactive = nullptr;
    engine::Asset* Act2WindowActive = nullptr;
    engine::Asset* Act3WindowActive = nullptr;
    engine::Asset* AudioStateOnIcon = nullptr;
    engine::Asset* AudioStateOffIcon = nullptr;
    engine::Asset* NumberOneActive = nullptr;
    engine::Asset* NumberTwoActive = nullptr;
    engine::Asset* NumberThreeActive = nullptr;
    engine::Asset* NumberFourActive = nullptr;
    engine::Asset* NumberFiveActive = nullptr;
    // Starts empty, so check the size before indexing.
    std::vector<engine::Asset*> DiamondActiveStates;
    engine::Asset* BossProgressBarDefaultState = nullptr;
    std::vector<engine::Asset*> BossProgressBarStates;
    // One separate member for each of fifteen levels, not an array: code that has a level number
    // must map it to a member itself, and a sixteenth level needs a new member.
    ListReference LevelOneKidsRescuedRef;
    ListReference LevelTwoKidsRescuedRef;
    ListReference LevelThreeKidsRescuedRef;
    ListReference LevelFourKidsRescuedRef;
    ListReference LevelFiveKidsRescuedRef;
    ListReference LevelSixKidsRescuedRef;
    ListReference LevelSevenKidsRescuedRef;
    ListReference LevelEightKidsRescuedRef;
    ListReference LevelNineKidsRescuedRef;
    ListReference LevelTenKidsRescuedRef;
    ListReference LevelElevenKidsRescuedRef;
    ListReference LevelTwelveKidsRescuedRef;
    ListReference LevelThirteenKidsRescuedRef;
    ListReference LevelFourteenKidsRescuedRef;
    ListReference LevelFifteenKidsRescuedRef;

    static void Reflect(engine::TypeRegistry& registry);
};
