#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

#include <random>
#include <vector>

namespace engine {

class TypeRegistry;

class Sprite;

// A simple world-space emitter: a burst at play, a steady rate while emitting, straight flight
// under optional gravity, colour blended from start to end over each particle's life. Its own
// seeded generator keeps runs repeatable without touching the game's random sequence.
class ParticleSystem : public Renderer {
public:
    static void Reflect(TypeRegistry& registry);

    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
    };

    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float simulationSpeed = 1.0f; // scales the time it is advanced by
    float startSize = 0.2f;
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    float gravityModifier = 0.0f;
    float emissionRate = 10.0f; // per second while emitting
    int burstCount = 0;         // emitted when play starts, at the next step, from where the system is then
    float spreadAngle = 360.0f; // degrees, centred on up
    float shapeRadius = 0.0f;
    int maxParticles = 1000;
    int randomSeed = 1;
    Sprite* sprite = nullptr;

    void Play();
    void Stop() { Stop(false); }
    void Stop(bool clear);
    void Emit(int count);
    void Clear() { _particles.clear(); }
    void Pause() { _paused = true; }

    bool isPlaying() const { return _playing && !_paused; }
    bool isEmitting() const { return _emitting; }
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }

    void Awake() override;
    std::string CheckLoaded() const override;
    void OnEnable() override;
    // A switched-off system drops its particles, so it bursts afresh where it is next switched on.
    void OnDisable() override;
    void Advance(float dt) override;
    Bounds bounds() const override;
    void Draw(RenderContext& context) const override;

private:
    float Draw01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(_random); }

    std::vector<Particle> _particles;
    std::mt19937 _random;
    float _time = 0;
    float _emitCarry = 0;
    bool _playing = false;
    bool _emitting = false;
    bool _paused = false;
    bool _burstPending = false;
};

} // namespace engine
