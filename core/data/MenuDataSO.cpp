/*
 * Enters the menu asset in the type registry, pairing a text name with a pointer to each data
 * member. The work is one chained expression: Add creates the entry with engine::DataAsset as its
 * base, and the Field calls that follow extend that same entry. No asset instance is touched,
 * since a member pointer only tells where a value lies within whichever MenuDataSO it is later
 * applied to.
 */
#include "core/data/MenuDataSO.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"

// A member added to the class is not reflected until it gets its own Field call here; the compiler
// does not report one that was left out.
void MenuDataSO::Reflect(engine::TypeRegistry& registry) {
    using Self = MenuDataSO;
    // Name and pointer are written separately, and the compiler checks only that the member
    // exists. Most members share the type engine::Sprite*, so pairing "SkullActive" with
    // &Self::SkullInactive would compile and expose the wrong sprite under that name. The same
    // holds for the fifteen ListReference members. Keep both halves of a line identical when
    // copying one.
    registry.Add<MenuDataSO, engine::DataAsset>("MenuDataSO")
        .Field("IsAndroidPlatform", &Self::IsAndroidPlatform)
        .Field("IsIOSPlatform", &Self::IsIOSPlatform)
        .Field("ShowIntroMessage", &Self::ShowIntroMessage)
        .Field("LevelSelectButtonDisabled", &Self::LevelSelectButtonDisabled)
        .Field("LevelSelectButton", &Self::LevelSelectButton)
        .Field("LevelSelectButtonActive", &Self::LevelSelectButtonActive)
        .Field("LevelSelectBossButton", &Self::LevelSelectBossButton)
        .Field("LevelSelectBossButtonActive", &Self::LevelSelectBossButtonActive)
        .Field("ChildDiamondInactive", &Self::ChildDiamondInactive)
        .Field("ChildDiamondActive", &Self::ChildDiamondActive)
        .Field("SkullActive", &Self::SkullActive)
        .Field("SkullInactive", &Self::SkullInactive)
        .Field("Act2WindowActive", &Self::Act2WindowActive)
        .Field("Act3WindowActive", &Self::Act3WindowActive)
        .Field("AudioStateOnIcon", &Self::AudioStateOnIcon)
        .Field("AudioStateOffIcon", &Self::AudioStateOffIcon)
        .Field("NumberOneActive", &Self::NumberOneActive)
        .Field("NumberTwoActive", &Self::NumberTwoActive)
        .Field("NumberThreeActive", &Self::NumberThreeActive)
        .Field("NumberFourActive", &Self::NumberFourActive)
        .Field("NumberFiveActive", &Self::NumberFiveActive)
        .Field("DiamondActiveStates", &Self::DiamondActiveStates)
        .Field("BossProgressBarDefaultState", &Self::BossProgressBarDefaultState)
        .Field("BossProgressBarStates", &Self::BossProgressBarStates)
        .Field("LevelOneKidsRescuedRef", &Self::LevelOneKidsRescuedRef)
        .Field("LevelTwoKidsRescuedRef", &Self::LevelTwoKidsRescuedRef)
        .Field("LevelThreeKidsRescuedRef", &Self::LevelThreeKidsRescuedRef)
        .Field("LevelFourKidsRescuedRef", &Self::LevelFourKidsRescuedRef)
        .Field("LevelFiveKidsRescuedRef", &Self::LevelFiveKidsRescuedRef)
        .Field("LevelSixKidsRescuedRef", &Self::LevelSixKidsRescuedRef)
        .Field("LevelSevenKidsRescuedRef", &Self::LevelSevenKidsRescuedRef)
        .Field("LevelEightKidsRescuedRef", &Self::LevelEightKidsRescuedRef)
        .Field("LevelNineKidsRescuedRef", &Self::LevelNineKidsRescuedRef)
        .Field("LevelTenKidsRescuedRef", &Self::LevelTenKidsRescuedRef)
        .Field("LevelElevenKidsRescuedRef", &Self::LevelElevenKidsRescuedRef)
        .Field("LevelTwelveKidsRescuedRef", &Self::LevelTwelveKidsRescuedRef)
        .Field("LevelThirteenKidsRescuedRef", &Self::LevelThirteenKidsRescuedRef)
        .Field("LevelFourteenKidsRescuedRef", &Self::LevelFourteenKidsRescuedRef)
        .Field("LevelFifteenKidsRescuedRef", &Self::LevelFifteenKidsRescuedRef);
}
