#pragma once

#include "engine/asset/Asset.h"

#include <string>

namespace engine {
class TypeRegistry;
}

// Text of a rewarded-ad offer; no component holds one yet.
class RewardAdDataSO : public engine::DataAsset {
public:
    std::string RewardMessage;

    static void Reflect(engine::TypeRegistry& registry);
};
