#pragma once

#include "engine/asset/Asset.h"

#include <filesystem>

namespace engine {

// A movie file under content/; only its location is kept, the player opens it.
class VideoClip final : public Asset {
public:
    std::filesystem::path file;
};

} // namespace engine
