#pragma once

#include "engine/render/PixelImage.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// An opened clip read frame after frame as RGBA pictures.
class IVideoDecoder {
public:
    virtual ~IVideoDecoder() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual double frameRate() const = 0;
    // The next picture into `out` (its version raised); false at the end of the clip.
    virtual bool ReadFrame(PixelImage& out) = 0;
    // Back to the first frame.
    virtual bool Rewind() = 0;
};

// Opening a clip, which may take a while: polled once a frame until it is done.
class IVideoPreparation {
public:
    virtual ~IVideoPreparation() = default;
    virtual bool Done() = 0;
    // Once done: the decoder, or null with `error` set.
    virtual std::unique_ptr<IVideoDecoder> Take(std::string& error) = 0;
};

class IVideoBackend {
public:
    virtual ~IVideoBackend() = default;
    virtual std::unique_ptr<IVideoPreparation> Prepare(const std::filesystem::path& file) = 0;
};

} // namespace engine
