/*
 * Simulates and draws a particle emitter. Play only arms the system: the next Advance emits the
 * burst, then the steady share for the step, moves and ages the particles and drops the expired
 * ones, and Draw paints what is left as sprites. Playing, emitting and having live particles are
 * separate states, so particles can fly on after emission has ended. Random draws come from the
 * generator seeded in Awake, so the same seed and the same steps give the same particles.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/reflection/LoadBudgets.h"

#include "engine/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The clamp matters before the cast: a negative maxParticles would turn into an enormous size.
void ParticleSystem::Awake() {
    _random.seed(static_cast<std::uint32_t>(randomSeed));
    // Room for every particle the system may hold, so emitting in a steady frame allocates nothing.
    _particles.reserve(static_cast<std::size_t>(std::clamp(maxParticles, 0, kMaxParticles)));
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Despite its name, the flag is honoured at each enabling, not just the first.
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Besides clearing, this resets the flags; with them still set, the next Play would return
    // early and give no burst.
    Stop(true);
}

// On a system that is still emitting this only lifts a pause. If emission has ended but particles
// remain, it restarts the clock and the burst and keeps those particles.
void ParticleSystem::Play() {
    _paused = false;
    if (_playing && _emitting) return;
    _playing = true;
    _emitting = true;
    _time = 0;
    _emitCarry = 0;
    // Not here: an effect taken from a pool is switched on (and so played) before it is placed.
    _burstPending = true;
}

// Without clear, live particles keep moving and fading, because Advance does not look at _playing;
// IsAlive then stays true while isPlaying is false.
void ParticleSystem::Stop(bool clear) {
    _burstPending = false;
    _emitting = false;
    _playing = false;
    if (clear) _particles.clear();
}

// Stops at maxParticles and drops the rest of the count; zero or a negative count emits nothing.
void ParticleSystem::Emit(int count) {
    Vector3 origin = transform().position();
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
        // The fan is centred on 90 degrees, straight up. A spreadAngle of 60 gives 60 to 120
        // degrees, and 0 sends everything up.
        float angle = (90.0f + (Draw01() - 0.5f) * spreadAngle) * Mathf::Deg2Rad;
        Vector2 dir{std::cos(angle), std::sin(angle)};
        Particle p;
        // The offset follows the flight direction, so particles start inside the fan and head
        // outwards.
        p.position = Vector2{origin.x, origin.y} + dir * (shapeRadius * Draw01());
        p.velocity = dir * startSpeed;
        p.lifetime = startLifetime;
        p.size = startSize;
        _particles.push_back(p);
    }
}

void ParticleSystem::Advance(float dt) {
    dt *= simulationSpeed;
    if (_paused || dt <= 0.0f) return;
    if (_burstPending) {
        _burstPending = false;
        Emit(burstCount);
    }
    if (_emitting) {
        _time += dt;
        // No step emits more than the system holds; a rate of 1e30 must not overflow the count.
        _emitCarry = std::min(_emitCarry + emissionRate * dt, static_cast<float>(std::max(maxParticles, 0)));
        // Written as a negated test so that NaN, which fails every comparison, is reset too;
        // converting it to int would be undefined.
        if (!(_emitCarry > 0.0f)) _emitCarry = 0.0f;
        int whole = static_cast<int>(_emitCarry);
        // The fraction carries over, so slow rates still emit: 10 per second at 0.04 s adds 0.4 a
        // step, and the third step reaches 1.2, emits one and keeps 0.2.
        _emitCarry -= static_cast<float>(whole);
        Emit(whole);
        // A loop keeps the overshoot: at 1.05 of 1.0 it goes on from 0.05. The burst is not
        // repeated, since only Play arms it.
        if (_time >= duration) {
            if (looping)
                _time -= duration;
            else
                _emitting = false;
        }
    }
    Vector2 gravity = runtime().project.gravity * gravityModifier;
    // Particles emitted in this step are advanced by the full step too. Velocity changes before
    // position: at speed 5 with gravity -10 and a 0.1 s step, it becomes 4 and the particle moves
    // 0.4.
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // A lifetime no longer than the step means the particle is removed in the step that emitted it
    // and is never drawn.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    // A finished system that emits no more stops playing once its last particle is gone.
    if (!_emitting && _particles.empty()) _playing = false;
}

// Starts from the emitter's own position, so an empty system yields a point there, and distant
// particles stretch the box back to it.
Bounds ParticleSystem::bounds() const {
    Vector3 at = transform().position();
    Bounds b = Bounds::Around({at.x, at.y});
    for (const Particle& p : _particles) {
        b.Encapsulate(p.position - Vector2{p.size, p.size} * 0.5f);
        b.Encapsulate(p.position + Vector2{p.size, p.size} * 0.5f);
    }
    return b;
}

void ParticleSystem::Draw(RenderContext& context) const {
    const Material* mat = sharedMaterial();
    for (const Particle& p : _particles) {
        // A lifetime of zero or less counts as fully aged, which avoids the division.
        float t = p.lifetime > 0 ? p.age / p.lifetime : 1.0f;
        Color c = Color::Lerp(startColor, endColor, Mathf::Clamp01(t));
        float h = p.size * 0.5f;
        // Corners go bottom-left, bottom-right, top-right, top-left, the order DrawQuad matches to
        // the texture.
        context.DrawSprite({p.position + Vector2{-h, -h}, p.position + Vector2{h, -h}, p.position + Vector2{h, h},
                            p.position + Vector2{-h, h}},
                           sprite, c, mat);
    }
}

// An empty string means the settings are accepted; both limits are allowed.
std::string ParticleSystem::CheckLoaded() const {
    if (maxParticles >= 0 && maxParticles <= kMaxParticles) return {};
    return "maxParticles " + std::to_string(maxParticles) + " must be 0 to " + std::to_string(kMaxParticles);
}

// Renderer must already be registered, or Add aborts. Stop is overloaded, so the cast picks the
// version without arguments, which leaves live particles in place.
void ParticleSystem::Reflect(TypeRegistry& registry) {
    registry.Add<ParticleSystem, Renderer>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("spreadAngle", &ParticleSystem::spreadAngle)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("randomSeed", &ParticleSystem::randomSeed)
        .Field("sprite", &ParticleSystem::sprite)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Stop))
        .Method("Emit", &ParticleSystem::Emit)
        .Method("Clear", &ParticleSystem::Clear);
}

} // namespace engine
