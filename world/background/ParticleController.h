#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class ParticleSystem;
class TypeRegistry;
} // namespace engine

// Plays one of its ambient particle systems at random now and then, for a random while. Its
// counters step by 0.1 a frame, not by time.
class ParticleController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    float particleEndTime = 2.0f;
    float particleEmitInterval = 2.0f;

    void PauseParticles(bool val) { _pauseParticles = val; }

    void Awake() override;
    void Start() override;
    void Update() override;

    int chosenSystem() const { return _startParticles ? _randomParticleSystemIndex : -1; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    void DrawTimes();

    float _intervalTime = 0.0f;
    float _particleTime = 0.0f;
    float _randomParticleEmitInterval = 0.0f;
    float _randomParticleEndTime = 0.0f;
    bool _playParticles = false;
    bool _startParticles = false;
    bool _pauseParticles = false;
    int _randomParticleSystemIndex = 0;
};
