#pragma once

#include "engine/asset/Asset.h"

#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

// The run state of the level being played; the game manager clears it at each level start.
class LevelDataSO : public engine::DataAsset {
public:
    int ChestsOpened = 0;
    std::vector<std::string> KeysCollected; // key colour names, one entry per key carried
    std::vector<std::string> ChildrenRescued;

    static void Reflect(engine::TypeRegistry& registry);
};
