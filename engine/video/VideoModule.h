#pragma once

#include "engine/EngineModule.h"
#include "engine/video/IVideoDecoder.h"

#include <memory>

namespace engine {

class Runtime;

// The video back end of a runtime (FFmpeg, or the headless stand-in) and the loader of clips.
class VideoModule final : public EngineModule {
public:
    VideoModule(Runtime& runtime, std::unique_ptr<IVideoBackend> backend);

    IVideoBackend& backend() { return *_backend; }
    void SetBackend(std::unique_ptr<IVideoBackend> backend) { _backend = std::move(backend); }

private:
    std::unique_ptr<IVideoBackend> _backend;
};

} // namespace engine
