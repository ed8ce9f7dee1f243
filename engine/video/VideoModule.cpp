#include "engine/video/VideoModule.h"

#include "engine/Runtime.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

VideoModule::VideoModule(Runtime& runtime, std::unique_ptr<IVideoBackend> backend) : _backend(std::move(backend)) {
    for (const char* suffix : {".mp4", ".webm", ".mkv", ".avi", ".mov", ".ogv"}) {
        runtime.assets.RegisterLoader(suffix,
                                      [&runtime](const std::filesystem::path& file, const std::string&,
                                                 std::string& error) -> std::unique_ptr<Asset> {
                                          if (!std::filesystem::is_regular_file(file)) {
                                              error = "no video file " + file.string();
                                              return nullptr;
                                          }
                                          auto clip = std::make_unique<VideoClip>();
                                          clip->SetType(runtime.types.Of<VideoClip>());
                                          clip->file = file;
                                          return clip;
                                      });
    }
}

VideoModule* VideoModule::Of(Runtime& runtime) { return runtime.GetModule<VideoModule>(); }

void RegisterVideoTypes(TypeRegistry& registry) {
    registry.Add<VideoClip, Asset>("VideoClip");
    registry.Add<VideoPlayer, Behaviour>("VideoPlayer")
        .Field("clip", &VideoPlayer::clip)
        .Field("targetImage", &VideoPlayer::targetImage)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Method("Prepare", &VideoPlayer::Prepare)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop)
        .Method("ClearClip", &VideoPlayer::ClearClip);
}

} // namespace engine
