/*
 * Opens an OpenAL device with one context, either on the system's output or on a loopback device
 * that produces samples only when Render asks for them. Open must succeed before the rest has any
 * effect: MakeCurrent and Render do nothing without a context or a loopback device. The context is
 * current for the whole process, so with several devices alive MakeCurrent has to come before
 * OpenAL calls meant for this one.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {

namespace {
ALCdevice* Device(void* device) { return static_cast<ALCdevice*>(device); }
ALCcontext* Context(void* context) { return static_cast<ALCcontext*>(context); }

LPALCLOOPBACKOPENDEVICESOFT OpenLoopback() {
    return reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
}
LPALCRENDERSAMPLESSOFT RenderSamples() {
    // Looked up on the first call and kept, since Render may run every frame; null if the library
    // lacks the function.
    static auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    return render;
}

// Room for many one-shots at once; stereo clips (music) need stereo sources.
constexpr ALCint kMonoSources = 224;
constexpr ALCint kStereoSources = 32;
} // namespace

AudioDevice::~AudioDevice() {
    if (_context) {
        // OpenAL does not destroy a context while it is current, so it is released first; another
        // device's current context is left alone. The device closes last because it cannot close
        // while it still has a context.
        if (alcGetCurrentContext() == Context(_context)) alcMakeContextCurrent(nullptr);
        alcDestroyContext(Context(_context));
    }
    if (_device) alcCloseDevice(Device(_device));
}

std::string AudioDevice::Open(bool loopback) {
    if (!loopback) {
        if (ALCdevice* device = alcOpenDevice(nullptr)) {
            const ALCint attributes[] = {ALC_MONO_SOURCES, kMonoSources, ALC_STEREO_SOURCES, kStereoSources, 0};
            if (ALCcontext* context = alcCreateContext(device, attributes)) {
                _device = device;
                _context = context;
                ALCint frequency = 0;
                alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
                // Keeps the default of 44100 when the device reports no rate.
                if (frequency > 0) _frequency = frequency;
                MakeCurrent();
                return {};
            }
            // An output that opens but gives no context is closed again, and control falls through
            // to the loopback attempt.
            alcCloseDevice(device);
        }
    }
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return "the OpenAL library has no loopback device";
    auto open = OpenLoopback();
    ALCdevice* device = open ? open(nullptr) : nullptr;
    if (!device) return "cannot open the OpenAL loopback device";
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
    // Floats are halved into stereo frames, so a span of 5 renders 2 frames and leaves the last
    // float untouched; fewer than 2 floats hold no frame.
    if (!_loopback || !_device || out.size() < 2) return;
    if (auto render = RenderSamples()) render(Device(_device), out.data(), static_cast<ALCsizei>(out.size() / 2));
}

} // namespace engine
