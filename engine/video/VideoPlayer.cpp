/*
 * Plays a clip into a shared picture shown by a target image. Play requests a preparation, Update
 * polls it through Advance, and once the decoder arrives time decides how many frames to read.
 * Finish loops or halts at the end, and Stop drops everything back to the unprepared state.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/video/IVideoDecoder.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoModule.h"

#include <cmath>

namespace engine {

int VideoPlayer::width() const { return _decoder ? _decoder->width() : 0; }
int VideoPlayer::height() const { return _decoder ? _decoder->height() : 0; }

void VideoPlayer::SetClip(VideoClip* newClip) {
    if (newClip == clip) return;
    Stop();
    clip = newClip;
    // Without a clip the picture is emptied, and the image is released only if it still shows this
    // player's picture.
    if (!clip) {
        _texture->rgba.clear();
        _texture->width = _texture->height = 0;
        ++_texture->version;
        if (Image* image = targetImage.Get(); image && image->pixels() == _texture) image->SetPixels(nullptr);
    }
}

void VideoPlayer::Prepare() {
    // One preparation or decoder at a time; repeated calls change nothing until Stop clears both.
    if (!clip || _preparation || _decoder) return;
    VideoModule* module = runtime().GetModule<VideoModule>();
    if (!module) return;
    _preparation = module->backend().Prepare(clip->file);
}

void VideoPlayer::Play() {
    // Remembered while the clip is still opening; Advance starts playback from it, and Pause can
    // withdraw it before then.
    _playRequested = true;
    if (_decoder)
        _playing = true;
    else
        Prepare();
}

void VideoPlayer::Pause() {
    _playRequested = false;
    _playing = false;
}

void VideoPlayer::Stop() {
    _preparation.reset();
    _decoder.reset();
    _playRequested = false;
    _playing = false;
    _time = 0.0;
    _frame = -1;
}

void VideoPlayer::Start() {
    if (playOnAwake) Play();
}

void VideoPlayer::OnDestroy() { Stop(); }

void VideoPlayer::Show() {
    if (Image* image = targetImage.Get()) image->SetPixels(_texture);
}

void VideoPlayer::Update() { Advance(runtime().time.unscaledDeltaTime); }

void VideoPlayer::Advance(float dt) {
    if (_preparation) {
        if (!_preparation->Done()) return;
        std::string error;
        _decoder = _preparation->Take(error);
        _preparation.reset();
        if (!_decoder) {
            Log::Error("Video " + (clip ? clip->path() : std::string("?")) + ": " + error);
            errorReceived.Invoke(*this, error);
            _playRequested = false;
            return;
        }
        if (_decoder->ReadFrame(*_texture)) _frame = 0;
        Show();
        _playing = _playRequested;
        prepareCompleted.Invoke(*this);
        return; // the first frame shows for a frame before time runs
    }
    if (!isPlaying()) return;
    _time += dt;
    // The small addition keeps rounding errors from delaying a frame: 2.9999999 still counts as
    // frame 3.
    const long wanted = static_cast<long>(std::floor(_time * _decoder->frameRate() + 1e-6));
    // Catches up after a slow update: at 30 frames a second and 0.5 seconds, wanted is 15, so from
    // frame 12 three pictures are read and the last one stays.
    while (_frame < wanted) {
        if (_decoder->ReadFrame(*_texture)) {
            ++_frame;
            continue;
        }
        Finish();
        return;
    }
}

void VideoPlayer::Finish() {
    loopPointReached.Invoke(*this);
    if (!_decoder) return; // stopped by a listener
    // The first picture is read at once, so a loop shows no gap. If rewinding or reading fails,
    // playback ends as for a clip that does not loop.
    if (isLooping && _decoder->Rewind() && _decoder->ReadFrame(*_texture)) {
        _time = 0.0;
        _frame = 0;
        return;
    }
    _playing = false;
    _playRequested = false;
}

void VideoPlayer::Reflect(TypeRegistry& registry) {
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
