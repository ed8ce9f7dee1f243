#pragma once

#include "engine/asset/Asset.h"

#include <vector>

namespace engine {
class TypeRegistry;
}

// A bag of sound clips; no component holds one yet.
class AudioDataSO : public engine::DataAsset {
public:
    std::vector<engine::Asset*> sounds;

    static void Reflect(engine::TypeRegistry& registry);
};
