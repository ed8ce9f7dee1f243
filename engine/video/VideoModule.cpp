/*
 * Holds the video backend and registers one loader for several movie suffixes. The loader turns a
 * path into a VideoClip without opening the movie, so a damaged file is noticed only when a player
 * prepares it.
 */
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
                                          // The clip is created directly with make_unique, so its
                                          // registered type is attached by hand.
                                          clip->SetType(runtime.types.Of<VideoClip>());
                                          clip->file = file;
                                          return clip;
                                      });
    }
}

} // namespace engine
