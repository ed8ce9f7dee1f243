#pragma once

#include <span>
#include <string>

namespace engine {

// The OpenAL device and context of one runtime. A loopback device mixes only when asked, into
// memory: headless runs need no sound card and every run renders the same samples.
class AudioDevice {
public:
    static constexpr int kLoopbackFrequency = 44100;

    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the system's output, or the loopback device when `loopback` is set or no output opens.
    // Empty on success, else why nothing could be opened.
    std::string Open(bool loopback);
    bool isOpen() const { return _context != nullptr; }
    bool loopback() const { return _loopback; }
    int frequency() const { return _frequency; }

    // Makes this device's context the one OpenAL calls go to (several runtimes may exist at once).
    void MakeCurrent() const;

    // Mixes as many stereo frames as `out` holds (two floats each); loopback only.
    void Render(std::span<float> out) const;

private:
    void* _device = nullptr;  // ALCdevice
    void* _context = nullptr; // ALCcontext
    bool _loopback = false;
    int _frequency = kLoopbackFrequency;
};

} // namespace engine
