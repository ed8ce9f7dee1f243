#pragma once

#include "engine/asset/Asset.h"

namespace engine {
class Sprite;
class TypeRegistry;
} // namespace engine

// HUD and level-result settings. LevelNTotalChests belongs to the same level as the game data's
// LevelNChestsCollected list; ChallengeLevelNTotalObjects to challenge scene 19 + N.
class UIManagerDataSO : public engine::DataAsset {
public:
    bool ShowSkipLevelButtons = false;
    int Level1TotalChests = 0;
    int Level2TotalChests = 0;
    int Level3TotalChests = 0;
    int Level4TotalChests = 0;
    int Level5TotalChests = 0;
    int Level6TotalChests = 0;
    int Level7TotalChests = 0;
    int Level8TotalChests = 0;
    int Level9TotalChests = 0;
    int Level10TotalChests = 0;
    int Level11TotalChests = 0;
    int Level12TotalChests = 0;
    int Level13TotalChests = 0;
    int Level14TotalChests = 0;
    int Level15TotalChests = 0;
    int ChallengeLevel1TotalObjects = 0;
    int ChallengeLevel2TotalObjects = 0;
    int ChallengeLevel3TotalObjects = 0;
    int ChallengeLevel4TotalObjects = 0;
    int ChallengeLevel5TotalObjects = 0;
    engine::Sprite* StopWatchActiveSprite = nullptr;

    static void Reflect(engine::TypeRegistry& registry);
};
