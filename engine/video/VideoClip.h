#pragma once

#include "engine/asset/Asset.h"

#include <filesystem>

namespace engine {

class TypeRegistry;

// A movie file under content/; only its location is kept, the player opens it.
class VideoClip final : public Asset {
public:
    static void Reflect(TypeRegistry& registry);

    std::filesystem::path file;
};

} // namespace engine
