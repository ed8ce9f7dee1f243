#pragma once

#include "engine/video/IVideoDecoder.h"

namespace engine {

// A headless stand-in: every clip is ready after `framesToPrepare` polls and plays `frameCount`
// plain pictures whose red channel counts the frames.
class FakeVideoBackend final : public IVideoBackend {
public:
    int framesToPrepare = 3;
    int width = 64;
    int height = 36;
    int frameCount = 30;
    double frameRate = 30.0;
    int prepares = 0; // how many clips were asked for

    std::unique_ptr<IVideoPreparation> Prepare(const std::filesystem::path& file) override;
};

} // namespace engine
