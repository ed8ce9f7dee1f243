#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Callback.h"
#include "engine/object/Ref.h"
#include "engine/render/PixelImage.h"

#include <memory>
#include <string>

namespace engine {

class TypeRegistry;

class IVideoDecoder;
class IVideoPreparation;
class Image;
class VideoClip;

// Plays a clip into a UI image. Preparing opens the clip in the background and tells
// `prepareCompleted` on a later frame, with the first picture already shown; playing advances in
// real time, so a paused game does not freeze a menu's video.
class VideoPlayer : public Behaviour {
public:
    static void Reflect(TypeRegistry& registry);

    VideoClip* clip = nullptr;
    Ref<Image> targetImage;
    bool playOnAwake = false;
    bool isLooping = false;

    Callback<VideoPlayer&> prepareCompleted;
    Callback<VideoPlayer&> loopPointReached; // the end of the clip (each time round when looping)
    Callback<VideoPlayer&, const std::string&> errorReceived;

    // A new clip stops the old one; null clears it and blanks the picture.
    void SetClip(VideoClip* newClip);
    void ClearClip() { SetClip(nullptr); }
    void Prepare();
    // Prepares first when needed and starts as soon as it is ready.
    void Play();
    void Pause();
    // Stops, forgets the opened clip and goes back to the start.
    void Stop();

    bool isPreparing() const { return _preparation != nullptr; }
    bool isPrepared() const { return _decoder != nullptr; }
    bool isPlaying() const { return _playing && isPrepared(); }
    double time() const { return _time; }
    long frame() const { return _frame; }
    int width() const;
    int height() const;
    const std::shared_ptr<PixelImage>& texture() const { return _texture; }

    void Start() override;
    void Update() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;

    // One step of `dt` seconds: finishes a preparation, advances playback.
    void Advance(float dt);

private:
    void Finish();
    void Show();

    std::unique_ptr<IVideoPreparation> _preparation;
    std::unique_ptr<IVideoDecoder> _decoder;
    std::shared_ptr<PixelImage> _texture = std::make_shared<PixelImage>();
    bool _playRequested = false;
    bool _playing = false;
    double _time = 0.0;
    long _frame = -1;
};

} // namespace engine
