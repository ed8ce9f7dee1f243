/*
 * Opens a movie with FFmpeg and delivers its pictures as RGBA. A preparation runs Open through a
 * future, on a worker thread or on the first poll, and Take hands over the finished decoder.
 * ReadFrame then pulls frames, feeding packets whenever the codec runs dry, and Convert scales
 * each into the caller's image. The decoder owns its FFmpeg objects from the start of Open until
 * its destructor.
 */
#include "engine/video/FfmpegVideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <chrono>
#include <future>

namespace engine {

namespace {
std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return text;
}
} // namespace

// Also runs for a decoder that Open gave up halfway; the FFmpeg release functions accept the
// members that are still null.
FfmpegVideoDecoder::~FfmpegVideoDecoder() {
    sws_freeContext(_scaler);
    av_packet_free(&_packet);
    av_frame_free(&_frame);
    avcodec_free_context(&_codec);
    avformat_close_input(&_format);
}

std::unique_ptr<FfmpegVideoDecoder> FfmpegVideoDecoder::Open(const std::filesystem::path& file, std::string& error) {
    // The constructor is private, so make_unique cannot be used. Each early return below destroys
    // d and releases what was opened so far.
    std::unique_ptr<FfmpegVideoDecoder> d(new FfmpegVideoDecoder());
    const std::string name = file.string();
    if (int rc = avformat_open_input(&d->_format, name.c_str(), nullptr, nullptr); rc < 0) {
        error = "cannot open " + name + ": " + AvError(rc);
        return nullptr;
    }
    if (int rc = avformat_find_stream_info(d->_format, nullptr); rc < 0) {
        error = "cannot read " + name + ": " + AvError(rc);
        return nullptr;
    }
    const AVCodec* codec = nullptr;
    d->_stream = av_find_best_stream(d->_format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (d->_stream < 0 || !codec) {
        error = name + " has no video stream that can be decoded";
        return nullptr;
    }
    AVStream* stream = d->_format->streams[d->_stream];
    d->_codec = avcodec_alloc_context3(codec);
    if (!d->_codec || avcodec_parameters_to_context(d->_codec, stream->codecpar) < 0 ||
        avcodec_open2(d->_codec, codec, nullptr) < 0) {
        error = "cannot start the decoder for " + name;
        return nullptr;
    }
    d->_width = d->_codec->width;
    d->_height = d->_codec->height;
    if (d->_width <= 0 || d->_height <= 0) {
        error = name + " has pictures without a size";
        return nullptr;
    }
    const AVRational rate = av_guess_frame_rate(d->_format, stream, nullptr);
    // An unknown rate comes back with a zero part, and the default of 30 then stays. A rate of
    // 30000/1001 becomes about 29.97.
    if (rate.num > 0 && rate.den > 0) d->_frameRate = av_q2d(rate);
    d->_frame = av_frame_alloc();
    d->_packet = av_packet_alloc();
    if (!d->_frame || !d->_packet) {
        error = "out of memory opening " + name;
        return nullptr;
    }
    return d;
}

bool FfmpegVideoDecoder::Convert(PixelImage& out) {
    // Reuses the scaler while the frame's size and format stay the same and replaces it when they
    // change. The output keeps the size found on opening, even if the stream changes size midway.
    _scaler = sws_getCachedContext(_scaler, _frame->width, _frame->height, static_cast<AVPixelFormat>(_frame->format),
                                   _width, _height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!_scaler) return false;
    out.width = _width;
    out.height = _height;
    out.rgba.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4);
    std::uint8_t* planes[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
    // Bytes per row of the single packed plane, without padding, matching the size of the buffer
    // above.
    int strides[4] = {_width * 4, 0, 0, 0};
    sws_scale(_scaler, _frame->data, _frame->linesize, 0, _frame->height, planes, strides);
    // Raised only after the pixels are written, so a new version stands for a complete picture.
    ++out.version;
    return true;
}

bool FfmpegVideoDecoder::ReadFrame(PixelImage& out) {
    // One packet need not yield one picture, so the loop asks for a frame first and feeds data
    // only when the codec reports EAGAIN.
    for (;;) {
        const int got = avcodec_receive_frame(_codec, _frame);
        if (got == 0) {
            const bool ok = Convert(out);
            av_frame_unref(_frame);
            return ok;
        }
        if (got == AVERROR_EOF) return false;
        if (got != AVERROR(EAGAIN)) return false;
        if (_draining) return false;
        // The decoder wants more data: feed it the next packet of our stream, or the end.
        int read = 0;
        // Packets of other streams, such as sound, are skipped, and each must be released before
        // the next read reuses _packet.
        while ((read = av_read_frame(_format, _packet)) >= 0 && _packet->stream_index != _stream)
            av_packet_unref(_packet);
        if (read < 0) {
            _draining = true;
            // A null packet starts draining: the codec gives out the pictures it still holds back,
            // then reports the end of the stream.
            avcodec_send_packet(_codec, nullptr);
            continue;
        }
        const int sent = avcodec_send_packet(_codec, _packet);
        // Sending leaves our reference with us, so it is released whether or not the codec
        // accepted the packet.
        av_packet_unref(_packet);
        if (sent < 0 && sent != AVERROR(EAGAIN)) return false;
    }
}

bool FfmpegVideoDecoder::Rewind() {
    if (av_seek_frame(_format, _stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
    // Without the flush the codec would keep frames from before the seek, and after draining it
    // would refuse new packets.
    avcodec_flush_buffers(_codec);
    _draining = false;
    return true;
}

namespace {
class FfmpegPreparation final : public IVideoPreparation {
public:
    // The path is moved into the task, so the caller's copy may go away while the worker is
    // opening the file.
    FfmpegPreparation(std::filesystem::path file, bool onWorkerThread)
        : _result(std::async(onWorkerThread ? std::launch::async : std::launch::deferred, [file = std::move(file)] {
              Result r;
              r.decoder = FfmpegVideoDecoder::Open(file, r.error);
              return r;
          })) {}
    bool Done() override {
        // A deferred open runs here, on the first poll.
        const auto state = _result.wait_for(std::chrono::seconds(0));
        // The wait runs the deferred open on this thread. The state read before it is not a
        // timeout, so this same poll already reports done.
        if (state == std::future_status::deferred) _result.wait();
        return state != std::future_status::timeout;
    }
    std::unique_ptr<IVideoDecoder> Take(std::string& error) override {
        // get() blocks until the open has finished and empties the future, so Take may be called
        // only once.
        Result r = _result.get();
        error = r.error;
        return std::move(r.decoder);
    }

private:
    struct Result {
        std::unique_ptr<FfmpegVideoDecoder> decoder;
        std::string error;
    };
    // A future from std::async waits for its worker when destroyed, so dropping a preparation
    // early blocks until the open returns.
    std::future<Result> _result;
};
} // namespace

std::unique_ptr<IVideoPreparation> FfmpegVideoBackend::Prepare(const std::filesystem::path& file) {
    return std::make_unique<FfmpegPreparation>(file, _onWorkerThread);
}

} // namespace engine

// The entry point the engine looks up after opening this library on first use.
extern "C" engine::IVideoBackend* PlatformerCreateVideoBackend(bool onWorkerThread) {
    // Ownership passes to the caller. C linkage keeps the name unmangled, so that dlsym can find
    // it.
    return new engine::FfmpegVideoBackend(onWorkerThread);
}
