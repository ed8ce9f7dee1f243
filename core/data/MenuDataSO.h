/*
 * Declares an asset that gathers the menu artwork together with references to platform flags and
 * to the rescued lists of fifteen levels, all reachable by name through Reflect.
 */
#pragma once

#include "core/values/References.h"
#include "engine/asset/Asset.h"

#include <vector>

namespace engine {
// Forward declarations are enough while sprites are held only by pointer; the reference types are
// held by value, so their header has to be included.
class Sprite;
class TypeRegistry;
} // namespace engine

// Sprites and icons of the menus: button states, on/off icons, diamonds, skulls, act windows.
class MenuDataSO : public engine::DataAsset {
public:
    BoolReference IsAndroidPlatform;
    BoolReference IsIOSPlatform;
    bool ShowIntroMessage = true;
    // Sprite pointers start as null until they are filled in, and the class has no destructor that
    // would free them.
    engine::Sprite* LevelSelectButtonDisabled = nullptr;
    engine::Sprite* LevelSelectButton = nullptr;
    engine::Sprite* LevelSelectButtonActive = nullptr;
    engine::Sprite* LevelSelectBossButton = nullptr;
    engine::Sprite* LevelSelectBossButtonActive = nullptr;
    engine::Sprite* ChildDiamondInactive = nullptr;
    engine::Sprite* ChildDiamondActive = nullptr;
    // Here the active sprite comes first, the reverse of the diamond pair above, so go by name
    // rather than by position.
    engine::Sprite* SkullActive = nullptr;
    engine::Sprite* SkullInactive = nullptr;
    engine::Sprite* Act2WindowActive = nullptr;
    engine::Sprite* Act3WindowActive = nullptr;
    engine::Sprite* AudioStateOnIcon = nullptr;
    engine::Sprite* AudioStateOffIcon = nullptr;
    engine::Sprite* NumberOneActive = nullptr;
    engine::Sprite* NumberTwoActive = nullptr;
    engine::Sprite* NumberThreeActive = nullptr;
    engine::Sprite* NumberFourActive = nullptr;
    engine::Sprite* NumberFiveActive = nullptr;
    // Empty by default, so check the size before indexing; the same goes for
    // BossProgressBarStates.
    std::vector<engine::Sprite*> DiamondActiveStates;
    engine::Sprite* BossProgressBarDefaultState = nullptr;
    std::vector<engine::Sprite*> BossProgressBarStates;
    // One member per level rather than an array, so code that wants level n has to choose the
    // member by name.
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
