#pragma once

#include "engine/video/IVideoDecoder.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// The FFmpeg back end, kept in a library of its own and opened the first time a clip is
// prepared, so that starting the game maps no FFmpeg library. When the library is missing every
// preparation fails with the reason.
class LoadedVideoBackend final : public IVideoBackend {
public:
    // The library is looked for beside the executable, then at `fallback` (the build's copy).
    explicit LoadedVideoBackend(std::filesystem::path fallback);
    std::unique_ptr<IVideoPreparation> Prepare(const std::filesystem::path& file) override;

    static constexpr const char* LibraryName = "libplatformer_video.so";

private:
    void Load();

    std::filesystem::path _fallback;
    bool _tried = false;
    std::unique_ptr<IVideoBackend> _backend;
    std::string _error;
};

} // namespace engine
