#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Prefab;
class TypeRegistry;
template <class T> class TypeBuilder;
} // namespace engine
class VolumeFader;

// The timeline of a sample scene: each step is due at `time` seconds of game time, then every
// `repeat` seconds when that is above 0. A due step invokes its bound response and does what its
// other fields ask, the way level objects use the same effects: a particle burst from the tag
// pool at `at`, a floating text from the ring pool at `at`, a fade through a volume fader (fields
// that take more than one argument, which a bound call cannot pass).
class SampleSequence : public engine::Behaviour {
public:
    struct Step {
        float time = 0.0f;
        float repeat = 0.0f;
        engine::Event<> response;
        engine::Ref<engine::Transform> at;
        std::string particleTag;
        engine::Prefab* floatingText = nullptr;
        std::string text;
        engine::Ref<VolumeFader> fader;
        engine::Ref<engine::AudioSource> fadeSource;
        float fadeSpeed = 1.0f;
        float fadeVolume = 0.0f; // above 0: fade in to it; else fade out

        float next = 0.0f; // run time: when it is due again
        bool done = false;

        static void Reflect(engine::TypeBuilder<Step>& builder);
    };

    std::vector<Step> steps;

    float elapsed() const { return _elapsed; }

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Run(Step& step);

    float _elapsed = 0.0f;
};
