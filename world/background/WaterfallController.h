#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class AudioSource;
class TypeRegistry;
} // namespace engine
class SimpleAudioEvent;

// Loops the waterfall's sound while enabled; once disabled the clip playing ends on its own.
class WaterfallController : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;
    SimpleAudioEvent* waterfallAudioEvent = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void PlayLooped();
};
