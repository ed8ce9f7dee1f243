#pragma once

#include "engine/asset/Asset.h"

#include <cstdint>

namespace engine {

class TypeRegistry;

// A decoded sound (".wav", ".ogg" or made in code), uploaded once to the audio device. Clips are
// assets: one per file for the whole run, shared by every source that plays them.
class AudioClip final : public Asset {
public:
    static void Reflect(TypeRegistry& registry);

    float length() const {
        return _frequency > 0 ? static_cast<float>(_samples) / static_cast<float>(_frequency) : 0.0f;
    }
    std::int64_t samples() const { return _samples; } // per channel
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }

    // The device buffer; 0 when the clip holds no sound.
    std::uint32_t buffer() const { return _buffer; }

private:
    friend class AudioModule;
    std::int64_t _samples = 0;
    int _channels = 1;
    int _frequency = 44100;
    std::uint32_t _buffer = 0;
};

} // namespace engine
