#pragma once

#include "engine/asset/Asset.h"

#include <string>

namespace engine {
class Sprite;
class TypeRegistry;
class VideoClip;
} // namespace engine

// One entry of the enemy codex: the card's picture and title, the details text and clip.
class EnemyCodexDataSO : public engine::DataAsset {
public:
    engine::Sprite* EnemySprite = nullptr;
    std::string EnemyName;
    std::string EnemyInformation;
    engine::VideoClip* VideoClip = nullptr;

    static void Reflect(engine::TypeRegistry& registry);
};
