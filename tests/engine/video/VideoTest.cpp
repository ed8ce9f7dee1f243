/*
 * Tests video decoding and playback. WriteClip encodes a small clip whose grey level tells which
 * frame is showing, so a decoded picture can be matched to its frame number without stored media.
 * The decoder tests read such clips directly, while the player tests use PlayerWorld, which joins
 * a VideoPlayer to an Image and records its events in order. Those run on a fake back end with
 * settable timing, except the last, which swaps in the FFmpeg one before it plays.
 */
#include "engine/object/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/FakeVideoBackend.h"
#include "engine/video/FfmpegVideoDecoder.h"
#include "engine/video/LoadedVideoBackend.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoModule.h"
#include "engine/video/VideoPlayer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// Both sides are even, so the half-size chroma planes written below come out whole.
constexpr int ClipWidth = 64;
constexpr int ClipHeight = 48;
// The last frame's luma is 20 + 11 * 18 = 218, which still fits under the video range's top of
// 235.
constexpr int ClipFrames = 12;

// The luma of frame i: far apart so that lossy coding keeps them distinct.
int Brightness(int frame) { return 20 + frame * 18; }

// Writes a short MPEG-4 clip in an AVI container: each frame one flat grey level, rising.
bool WriteClip(const std::filesystem::path& file, std::string& error) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) {
        error = "no MPEG-4 encoder";
        return false;
    }
    AVFormatContext* format = nullptr;
    // The container is picked by the name "avi", not by the file's extension. This only sets up
    // the context; the file itself is opened further down.
    if (avformat_alloc_output_context2(&format, nullptr, "avi", file.string().c_str()) < 0) {
        error = "no AVI muxer";
        return false;
    }
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVCodecContext* enc = avcodec_alloc_context3(codec);
    enc->width = ClipWidth;
    enc->height = ClipHeight;
    // One tick is a tenth of a second, so a frame's index can serve directly as its timestamp.
    enc->time_base = {1, 10};
    enc->framerate = {10, 1};
    enc->pix_fmt = AV_PIX_FMT_YUV420P;
    enc->gop_size = 4;
    enc->bit_rate = 400000;
    // Some containers keep the codec's headers in their own header instead of in the packets. The
    // encoder has to know this before it is opened.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The parameters are copied after opening, because the encoder fills in some of them, such as
    // its extra data, only then.
    bool ok = avcodec_open2(enc, codec, nullptr) >= 0 && avcodec_parameters_from_context(stream->codecpar, enc) >= 0;
    stream->time_base = enc->time_base;
    // From here each step runs only if the ones before it worked, while the clean-up at the end
    // runs either way.
    ok = ok && avio_open(&format->pb, file.string().c_str(), AVIO_FLAG_WRITE) >= 0;
    ok = ok && avformat_write_header(format, nullptr) >= 0;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    frame->format = enc->pix_fmt;
    frame->width = ClipWidth;
    frame->height = ClipHeight;
    // Format, width and height must be set before this call, which sizes the planes from them.
    // Rows may be padded for alignment, so pixels are addressed through linesize and not through
    // the width.
    ok = ok && av_frame_get_buffer(frame, 0) >= 0;
    // One frame in may give no packet or several, so this takes packets until the encoder wants
    // more input or is finished.
    auto drain = [&] {
        while (avcodec_receive_packet(enc, packet) == 0) {
            // Writing the header may change the stream's time base, so timestamps are converted
            // from the encoder's units to whatever the stream now uses.
            av_packet_rescale_ts(packet, enc->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // The muxer takes over the packet's data and leaves the packet blank, so it can be
            // filled again without an unref.
            av_interleaved_write_frame(format, packet);
        }
    };
    for (int i = 0; ok && i < ClipFrames; ++i) {
        // The encoder may still hold a reference to the previous picture. This gives the frame a
        // buffer of its own before it is overwritten.
        ok = av_frame_make_writable(frame) >= 0;
        for (int y = 0; y < ClipHeight; ++y)
            for (int x = 0; x < ClipWidth; ++x)
                frame->data[0][y * frame->linesize[0] + x] = static_cast<uint8_t>(Brightness(i));
        // In YUV420P the two chroma planes have half the width and half the height; 128 is
        // neutral, so the picture stays grey.
        for (int y = 0; y < ClipHeight / 2; ++y)
            for (int x = 0; x < ClipWidth / 2; ++x) {
                frame->data[1][y * frame->linesize[1] + x] = 128;
                frame->data[2][y * frame->linesize[2] + x] = 128;
            }
        frame->pts = i;
        ok = ok && avcodec_send_frame(enc, frame) >= 0;
        drain();
    }
    // A null frame tells the encoder that the input has ended. Frames it has held back come out in
    // the drain that follows, and without it the clip could be short.
    avcodec_send_frame(enc, nullptr);
    drain();
    if (ok) av_write_trailer(format);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&enc);
    // The file is closed by hand before the context goes, since freeing the context does not close
    // it.
    if (format->pb) avio_closep(&format->pb);
    avformat_free_context(format);
    if (!ok) error = "encoding failed";
    return ok;
}

std::filesystem::path ClipPath(const char* name) {
    const std::filesystem::path dir = std::filesystem::path(PLATFORMER_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    return dir / name;
}

int GreyOf(const engine::PixelImage& image) {
    // Red of the middle pixel, which equals green and blue in a grey picture. At 64 x 48 that is
    // pixel 24 * 64 + 32 = 1568, byte 6272. An empty image makes at() throw.
    return image.rgba.at((image.height / 2 * image.width + image.width / 2) * 4);
}
} // namespace

TEST(VideoTest, AClipMadeHereDecodesToItsFrames) {
    const auto file = ClipPath("ramp.avi");
    std::string error;
    ASSERT_TRUE(WriteClip(file, error)) << error;
    auto decoder = engine::FfmpegVideoDecoder::Open(file, error);
    ASSERT_TRUE(decoder) << error;
    EXPECT_EQ(decoder->width(), ClipWidth);
    EXPECT_EQ(decoder->height(), ClipHeight);
    EXPECT_NEAR(decoder->frameRate(), 10.0, 0.01);
    engine::PixelImage picture;
    std::vector<int> greys;
    while (decoder->ReadFrame(picture)) greys.push_back(GreyOf(picture));
    ASSERT_EQ(greys.size(), static_cast<std::size_t>(ClipFrames));
    // The read that reported the end left the last picture in place, so its size and version can
    // still be checked. The version has gone up by one for each frame read.
    EXPECT_EQ(picture.rgba.size(), static_cast<std::size_t>(ClipWidth * ClipHeight * 4));
    EXPECT_EQ(picture.version, static_cast<std::uint64_t>(ClipFrames));
    for (int i = 0; i < ClipFrames; ++i) {
        // Video levels (16..235) come back stretched to full range: 255 * (Y - 16) / 219.
        const int expected = (Brightness(i) - 16) * 255 / 219;
        // Frame 0 has luma 20, which gives 4, and frame 11 has 218, which gives 235. Neighbouring
        // frames are about 21 apart, so a tolerance of 6 allows for coding loss without mistaking
        // one frame for the next.
        EXPECT_NEAR(greys[static_cast<std::size_t>(i)], expected, 6) << "frame " << i;
    }
    // The decoder is at the end of the clip here, so this shows that rewinding works from there
    // and starts again at frame 0.
    ASSERT_TRUE(decoder->Rewind());
    ASSERT_TRUE(decoder->ReadFrame(picture));
    EXPECT_NEAR(GreyOf(picture), (Brightness(0) - 16) * 255 / 219, 6);
}

TEST(VideoTest, TheBackEndLoadedOnFirstUseOpensClips) {
    const auto file = ClipPath("loaded.avi");
    std::string error;
    ASSERT_TRUE(WriteClip(file, error)) << error;
    // Declared before the decoder, so it is destroyed after the decoder it produced.
    engine::LoadedVideoBackend loaded(PLATFORMER_BINARY_DIR "/" + std::string(engine::LoadedVideoBackend::LibraryName));
    auto decoder = loaded.Prepare(file)->Take(error); // waits for the worker
    ASSERT_TRUE(decoder) << error;
    EXPECT_EQ(decoder->width(), ClipWidth);
}

TEST(VideoTest, OpeningAMissingOrBrokenFileFailsWithAReason) {
    std::string error;
    EXPECT_FALSE(engine::FfmpegVideoDecoder::Open(ClipPath("none.avi"), error));
    EXPECT_NE(error.find("none.avi"), std::string::npos);
    const auto junk = ClipPath("junk.mp4");
    {
        std::FILE* f = std::fopen(junk.string().c_str(), "wb");
        std::fputs("not a movie", f);
        std::fclose(f);
    }
    // Clears the reason left by the first failure, which would otherwise satisfy the check below
    // on its own.
    error.clear();
    EXPECT_FALSE(engine::FfmpegVideoDecoder::Open(junk, error));
    EXPECT_FALSE(error.empty());
}

namespace {
struct PlayerWorld {
    engine::testing::Harness harness{Options()};
    engine::GameObject& object = harness.Create("VideoPanel");
    engine::Image* screen = nullptr;
    engine::VideoPlayer* player = nullptr;
    // The player is given this clip's address, so the clip is a member and lasts as long as the
    // world does.
    engine::VideoClip clip;
    std::vector<std::string> events;

    static engine::testing::HarnessOptions Options() {
        engine::testing::HarnessOptions options;
        options.contentRoot = PLATFORMER_CONTENT_DIR;
        return options;
    }
    PlayerWorld() {
        object.AddComponent<engine::RectTransform>();
        screen = object.AddComponent<engine::Image>();
        player = object.AddComponent<engine::VideoPlayer>();
        player->targetImage = screen;
        // Both listeners write to one list, so a test can check the order and the number of events
        // in a single comparison.
        player->prepareCompleted.Add(this, [this](engine::VideoPlayer&) { events.push_back("prepared"); });
        player->loopPointReached.Add(this, [this](engine::VideoPlayer&) { events.push_back("end"); });
        clip.file = "clip.mp4";
    }
    engine::FakeVideoBackend& fake() {
        // The cast is to a reference, so it throws std::bad_cast once a test has put another back
        // end in place.
        return dynamic_cast<engine::FakeVideoBackend&>(harness.runtime().GetModule<engine::VideoModule>()->backend());
    }
};
} // namespace

TEST(VideoPlayerTest, HeadlessPrepareCompletesAfterItsFramesThenPlaysAndStops) {
    PlayerWorld world;
    world.fake().framesToPrepare = 3;
    world.fake().frameCount = 6;
    world.player->Prepare(); // no clip: nothing
    EXPECT_FALSE(world.player->isPreparing());
    world.player->SetClip(&world.clip);
    world.player->Prepare();
    EXPECT_TRUE(world.player->isPreparing());
    // Two of the three preparation frames have passed, so no event may have come yet; the next
    // step brings it.
    world.harness.Step(2);
    EXPECT_TRUE(world.events.empty());
    world.harness.Step();
    EXPECT_EQ(world.events, (std::vector<std::string>{"prepared"}));
    EXPECT_TRUE(world.player->isPrepared());
    EXPECT_FALSE(world.player->isPlaying());
    ASSERT_EQ(world.screen->pixels(), world.player->texture()); // the first picture is up
    // The fake back end's pictures carry their frame number in the first byte: 0 here and 3
    // further down.
    EXPECT_EQ(world.player->texture()->rgba[0], 0);

    world.player->Play();
    world.harness.Step(6); // 0.1 s at 30 frames a second: frame 3
    EXPECT_EQ(world.player->frame(), 3);
    EXPECT_EQ(world.player->texture()->rgba[0], 3);
    // Six frames at 30 a second last 0.2 s, or 12 steps. Together with the 6 before, 16 steps run
    // past the end, and without looping playback stops there.
    world.harness.Step(10);
    EXPECT_EQ(world.events, (std::vector<std::string>{"prepared", "end"}));
    EXPECT_FALSE(world.player->isPlaying());

    world.player->Stop();
    EXPECT_FALSE(world.player->isPrepared());
    world.player->ClearClip();
    EXPECT_EQ(world.screen->pixels(), nullptr);
}

TEST(VideoPlayerTest, PlayBeforePrepareStartsOnceReadyAndLoopsInRealTime) {
    PlayerWorld world;
    world.fake().frameCount = 4;
    world.player->SetClip(&world.clip);
    world.player->isLooping = true;
    world.harness.runtime().time.timeScale = 0.0f; // paused game: the codex video still plays
    world.player->Play();
    world.harness.Step(3);
    EXPECT_TRUE(world.player->isPlaying());
    // Four frames last 8 steps and a second loop would end after 16. At most 13 steps have passed
    // by now, so exactly one "end" is expected.
    world.harness.Step(10);
    EXPECT_EQ(world.events, (std::vector<std::string>{"prepared", "end"}));
    EXPECT_TRUE(world.player->isPlaying());
    // A new clip stops the old one and needs its own preparation.
    engine::VideoClip other;
    world.player->SetClip(&other);
    EXPECT_FALSE(world.player->isPrepared());
    EXPECT_FALSE(world.player->isPlaying());
    world.player->Prepare();
    world.player->Stop(); // stopping during preparation: no completion comes
    world.harness.Step(5);
    // The two events are those of the first clip; the stopped preparation has added none.
    EXPECT_EQ(world.events.size(), 2u);
}

TEST(VideoPlayerTest, RealBackendPlaysTheClipIntoTheImage) {
    const auto file = ClipPath("player.avi");
    std::string error;
    ASSERT_TRUE(WriteClip(file, error)) << error;
    PlayerWorld world;
    // This has to come before Play, or the fake back end would be asked to open the clip.
    world.harness.runtime().GetModule<engine::VideoModule>()->SetBackend(
        std::make_unique<engine::FfmpegVideoBackend>(false));
    world.clip.file = file;
    world.player->SetClip(&world.clip);
    world.player->Play();
    world.harness.Step();
    ASSERT_EQ(world.events, (std::vector<std::string>{"prepared"}));
    EXPECT_EQ(world.player->width(), ClipWidth);
    world.harness.Step(30); // half a second at 10 frames a second
    EXPECT_EQ(world.player->frame(), 5);
    // Frame 5 has luma 20 + 5 * 18 = 110, which comes back as 94 * 255 / 219 = 109.
    EXPECT_NEAR(GreyOf(*world.screen->pixels()), (Brightness(5) - 16) * 255 / 219, 6);

    // A broken file reports an error instead of a completion.
    engine::VideoClip broken;
    broken.file = ClipPath("none.avi");
    std::vector<std::string> errors;
    world.player->errorReceived.Add(&errors, [&](engine::VideoPlayer&, const std::string& e) { errors.push_back(e); });
    world.player->SetClip(&broken);
    world.player->Play();
    world.harness.Step();
    // The failure is reported once, and the log must name the file as well.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(world.player->isPlaying());
    EXPECT_TRUE(world.harness.LogContains("none.avi"));
}
