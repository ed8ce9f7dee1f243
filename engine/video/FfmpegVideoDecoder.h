#pragma once

#include "engine/video/IVideoDecoder.h"

#include <filesystem>
#include <memory>
#include <string>

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace engine {

// Reads the first video stream of a file with libavformat and libavcodec and converts its
// pictures to RGBA with libswscale.
class FfmpegVideoDecoder final : public IVideoDecoder {
public:
    ~FfmpegVideoDecoder() override;
    // Null with `error` set when the file cannot be opened or has no decodable video.
    static std::unique_ptr<FfmpegVideoDecoder> Open(const std::filesystem::path& file, std::string& error);

    int width() const override { return _width; }
    int height() const override { return _height; }
    double frameRate() const override { return _frameRate; }
    bool ReadFrame(PixelImage& out) override;
    bool Rewind() override;

private:
    FfmpegVideoDecoder() = default;
    bool Convert(PixelImage& out);

    AVFormatContext* _format = nullptr;
    AVCodecContext* _codec = nullptr;
    AVFrame* _frame = nullptr;
    AVPacket* _packet = nullptr;
    SwsContext* _scaler = nullptr;
    int _stream = -1;
    int _width = 0;
    int _height = 0;
    double _frameRate = 30.0;
    bool _draining = false;
};

// Opens clips on a worker thread, or at once on the calling thread (deterministic, for tests).
class FfmpegVideoBackend final : public IVideoBackend {
public:
    explicit FfmpegVideoBackend(bool onWorkerThread = true) : _onWorkerThread(onWorkerThread) {}
    std::unique_ptr<IVideoPreparation> Prepare(const std::filesystem::path& file) override;

private:
    bool _onWorkerThread;
};

} // namespace engine
