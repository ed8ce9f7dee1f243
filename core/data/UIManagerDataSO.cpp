/*
 * Enters the HUD settings asset in the type registry, so that its totals, its skip-button switch
 * and its stopwatch sprite can be reached by name. It runs on the type, not on an instance, and
 * reads or changes no totals.
 */
#include "core/data/UIManagerDataSO.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"

void UIManagerDataSO::Reflect(engine::TypeRegistry& registry) {
    using Self = UIManagerDataSO;
    // The totals are all plain int members, so a wrong pairing compiles: "Level11TotalChests" with
    // &Self::Level1TotalChests would make two names reach one member and leave level 11's own
    // unreachable. A new level's total needs its member in the header and a Field call here.
    registry.Add<UIManagerDataSO, engine::DataAsset>("UIManagerDataSO")
        .Field("ShowSkipLevelButtons", &Self::ShowSkipLevelButtons)
        .Field("Level1TotalChests", &Self::Level1TotalChests)
        .Field("Level2TotalChests", &Self::Level2TotalChests)
        .Field("Level3TotalChests", &Self::Level3TotalChests)
        .Field("Level4TotalChests", &Self::Level4TotalChests)
        .Field("Level5TotalChests", &Self::Level5TotalChests)
        .Field("Level6TotalChests", &Self::Level6TotalChests)
        .Field("Level7TotalChests", &Self::Level7TotalChests)
        .Field("Level8TotalChests", &Self::Level8TotalChests)
        .Field("Level9TotalChests", &Self::Level9TotalChests)
        .Field("Level10TotalChests", &Self::Level10TotalChests)
        .Field("Level11TotalChests", &Self::Level11TotalChests)
        .Field("Level12TotalChests", &Self::Level12TotalChests)
        .Field("Level13TotalChests", &Self::Level13TotalChests)
        .Field("Level14TotalChests", &Self::Level14TotalChests)
        .Field("Level15TotalChests", &Self::Level15TotalChests)
        .Field("ChallengeLevel1TotalObjects", &Self::ChallengeLevel1TotalObjects)
        .Field("ChallengeLevel2TotalObjects", &Self::ChallengeLevel2TotalObjects)
        .Field("ChallengeLevel3TotalObjects", &Self::ChallengeLevel3TotalObjects)
        .Field("ChallengeLevel4TotalObjects", &Self::ChallengeLevel4TotalObjects)
        .Field("ChallengeLevel5TotalObjects", &Self::ChallengeLevel5TotalObjects)
        .Field("StopWatchActiveSprite", &Self::StopWatchActiveSprite);
}
