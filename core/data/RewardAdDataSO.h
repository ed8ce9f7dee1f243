#pragma once

#include "engine/asset/Asset.h"

#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

// Text of a rewarded-ad offer; no component holds one yet.
class RewardAdDataSO : public engine::DataAsset {
public:
    std::string RewardMessage;

    static void Reflect(engine::TypeRegistry& registry);
};

// A bag of sound clips; no component holds one yet.
class AudioDataSO : public engine::DataAsset {
public:
    std::vector<engine::Asset*> sounds;

    static void Reflect(engine::TypeRegistry& registry);
};
