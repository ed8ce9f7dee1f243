/*
 * Opens an OpenAL device with its context, preferring the system's output and falling back to a
 * loopback device that mixes into memory. Open stores the handles only when both device and
 * context exist, so isOpen stays false after a failure. The loopback functions belong to an
 * extension and are looked up at run time. MakeCurrent selects this context for later OpenAL
 * calls, and Render pulls samples from a loopback device.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdio>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace engine {

namespace {
ALCdevice* Device(void* device) { return static_cast<ALCdevice*>(device); }
ALCcontext* Context(void* context) { return static_cast<ALCcontext*>(context); }

LPALCLOOPBACKOPENDEVICESOFT OpenLoopback() {
    return reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
}
LPALCRENDERSAMPLESSOFT RenderSamples() {
    static auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    return render;
}

// The sound libraries report a missing output device on stderr, line after line, while they look
// for one; the caller says once that audio is silent. Only that search is hushed.
class QuietStderr {
public:
#if defined(__unix__) || defined(__APPLE__)
    QuietStderr() {
        // Flushed before the switch, so text already buffered still reaches the real stderr.
        std::fflush(stderr);
        _saved = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        // Redirects only when the original was saved, as it could not be restored otherwise. The
        // swap is on the descriptor, so it covers the whole process, libraries included.
        if (_saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        if (_saved < 0) return;
        // Pushes out what was buffered during the quiet spell while the descriptor still leads to
        // /dev/null.
        std::fflush(stderr);
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }
    // A copy would restore and close the same saved descriptor twice.
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int _saved = -1;
#endif
};

// Room for many one-shots at once; stereo clips (music) need stereo sources.
constexpr ALCint kMonoSources = 224;
constexpr ALCint kStereoSources = 32;
} // namespace

AudioDevice::~AudioDevice() {
    if (_context) {
        // A current context has to be released before it is destroyed. Another runtime's context
        // is left current. The device is closed last, because OpenAL refuses to close one that
        // still has contexts.
        if (alcGetCurrentContext() == Context(_context)) alcMakeContextCurrent(nullptr);
        alcDestroyContext(Context(_context));
    }
    if (_device) alcCloseDevice(Device(_device));
}

std::string AudioDevice::Open(bool loopback) {
    if (!loopback) {
        ALCdevice* found = nullptr;
        {
            QuietStderr quiet;
            found = alcOpenDevice(nullptr);
        }
        if (ALCdevice* device = found) {
            // Name and value pairs ended by 0; the source counts are requests to the library.
            const ALCint attributes[] = {ALC_MONO_SOURCES, kMonoSources, ALC_STEREO_SOURCES, kStereoSources, 0};
            if (ALCcontext* context = alcCreateContext(device, attributes)) {
                _device = device;
                _context = context;
                ALCint frequency = 0;
                alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
                // The rate the device really mixes at; the default stays if the query gives
                // nothing.
                if (frequency > 0) _frequency = frequency;
                MakeCurrent();
                return {};
            }
            // Without a context the output is of no use, so it is closed and the loopback route
            // below is tried.
            alcCloseDevice(device);
        }
    }
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return "the OpenAL library has no loopback device";
    auto open = OpenLoopback();
    ALCdevice* device = open ? open(nullptr) : nullptr;
    if (!device) return "cannot open the OpenAL loopback device";
    // The format has to match what Render hands over: interleaved stereo floats.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kLoopbackFrequency,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_MONO_SOURCES,
                                 kMonoSources,
                                 ALC_STEREO_SOURCES,
                                 kStereoSources,
                                 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return "cannot make an OpenAL context on the loopback device";
    }
    _device = device;
    _context = context;
    _loopback = true;
    _frequency = kLoopbackFrequency;
    MakeCurrent();
    return {};
}

void AudioDevice::MakeCurrent() const {
    if (_context && alcGetCurrentContext() != Context(_context)) alcMakeContextCurrent(Context(_context));
}

void AudioDevice::Render(std::span<float> out) const {
    if (!_loopback || !_device || out.size() < 2) return;
    // OpenAL counts frames, not floats: a span of 1024 floats asks for 512 frames, and an odd last
    // float is left untouched.
    if (auto render = RenderSamples()) render(Device(_device), out.data(), static_cast<ALCsizei>(out.size() / 2));
}

} // namespace engine
