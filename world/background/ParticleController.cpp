/*
 * Alternates between waiting and running one randomly picked particle system, as a small state
 * machine inside Update. _intervalTime measures the wait and _particleTime the run, each against a
 * limit drawn by DrawTimes. _startParticles marks a run in progress, and _playParticles that its
 * start has been handled.
 */
#include "world/background/ParticleController.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Random.h"

namespace {
// Limits are therefore counts of frames: a limit of 5 is reached after about 50 frames, whatever
// the frame rate.
constexpr float kStep = 0.1f; // counter step per frame
}

void ParticleController::Awake() {
    if (!particleSystems.empty()) return;
    engine::Log::Error("ParticleController on '" + gameObject().name() +
                       "': particleSystems is empty; the controller is disabled");
    SetEnabled(false);
}

void ParticleController::Start() { DrawTimes(); }

// Called from Start and again after each run, so every cycle gets its own pair of limits.
void ParticleController::DrawTimes() {
    _randomParticleEmitInterval = engine::Random::Range(15.0f, particleEmitInterval);
    _randomParticleEndTime = engine::Random::Range(5.0f, particleEndTime);
}

void ParticleController::Update() {
    // Pausing freezes both counters but does not stop a system that is already playing.
    if (_pauseParticles || particleSystems.empty()) return;
    _intervalTime += kStep;
    if (_intervalTime > _randomParticleEmitInterval && !_startParticles) {
        // The pick relies on the whole-number Range leaving out its upper bound; otherwise the
        // index could pass the end.
        _randomParticleSystemIndex = engine::Random::Range(0, static_cast<int>(particleSystems.size()));
        _startParticles = true;
    }
    if (!_startParticles) return;
    _particleTime += kStep;
    engine::ParticleSystem* system = particleSystems[static_cast<std::size_t>(_randomParticleSystemIndex)].Get();
    if (_particleTime < _randomParticleEndTime) {
        if (!_playParticles && system) system->Play();
        // Set even when the chosen entry is empty, in which case the run simply passes with
        // nothing playing.
        _playParticles = true;
        return;
    }
    if (system) system->Stop();
    DrawTimes();
    // The wait counter also rises during a run, so it is cleared here to make the next wait start
    // at the run's end.
    _intervalTime = 0.0f;
    _particleTime = 0.0f;
    _playParticles = false;
    _startParticles = false;
}

void ParticleController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ParticleController, engine::Behaviour>("ParticleController")
        .Field("particleSystems", &ParticleController::particleSystems)
        .Field("particleEndTime", &ParticleController::particleEndTime)
        .Field("particleEmitInterval", &ParticleController::particleEmitInterval)
        .Method("PauseParticles", &ParticleController::PauseParticles);
}
