/*
 * Loads the video library on the first Prepare and forwards every request to the backend it
 * creates. If loading fails, the stored reason is handed out through a preparation that is done at
 * once.
 */
#include "engine/video/LoadedVideoBackend.h"

#include <dlfcn.h>

#include <system_error>

namespace engine {

namespace {
class FailedPreparation final : public IVideoPreparation {
public:
    explicit FailedPreparation(std::string error) : _error(std::move(error)) {}
    bool Done() override { return true; }
    std::unique_ptr<IVideoDecoder> Take(std::string& error) override {
        error = _error;
        return nullptr;
    }

private:
    std::string _error;
};

using CreateBackend = IVideoBackend* (*)(bool);
} // namespace

LoadedVideoBackend::LoadedVideoBackend(std::filesystem::path fallback) : _fallback(std::move(fallback)) {}

void LoadedVideoBackend::Load() {
    // Set before anything can fail, so a missing library is searched for once and not for every
    // clip.
    _tried = true;
    std::error_code failed;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", failed);
    void* library = nullptr;
    // RTLD_NOW resolves all functions here, so a missing dependency fails the load and not a later
    // call.
    if (!failed) library = dlopen((executable.parent_path() / LibraryName).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library && !_fallback.empty()) library = dlopen(_fallback.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // Describes the latest failure, which is the fallback's when both places were tried.
        const char* why = dlerror();
        _error = std::string("cannot load the video library ") + LibraryName + ": " + (why ? why : "not found");
        return;
    }
    // The library stays open for the run: decoders made by it may live until the end.
    auto create = reinterpret_cast<CreateBackend>(dlsym(library, "PlatformerCreateVideoBackend"));
    if (!create) {
        _error = std::string("the video library ") + LibraryName + " has no back end";
        return;
    }
    // True asks for clips to be opened on a worker thread.
    _backend.reset(create(true));
}

std::unique_ptr<IVideoPreparation> LoadedVideoBackend::Prepare(const std::filesystem::path& file) {
    if (!_tried) Load();
    if (!_backend) return std::make_unique<FailedPreparation>(_error);
    return _backend->Prepare(file);
}

} // namespace engine
