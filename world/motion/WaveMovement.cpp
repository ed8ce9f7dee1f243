/*
 * Places an object on a cosine wave along one axis each physics step, while the other axis can
 * drift by a fixed amount. Start and OnEnable may first draw a random wave height and speed.
 * Movement begins through playOnStart or PlayWaveMovement, and a pause keeps the phase, so the
 * wave goes on from where it stopped.
 */
#include "world/motion/WaveMovement.h"

#include "core/effects/TrailEffect.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"

#include <cmath>

void WaveMovement::Start() {
    if (randomWaveMotion) maxWave = engine::Random::Range(randomMinWave, randomMaxWave);
    if (playOnStart) _canMove = true;
}

void WaveMovement::OnEnable() {
    // Drawn again on each enable, while the random wave height is drawn only in Start.
    if (randomMovementSpeed) moveSpeed = engine::Random::Range(randomMinSpeed, randomMaxSpeed);
}

void WaveMovement::PlayWaveMovement(bool value) {
    // With disableEventCall set, calls to stop are ignored as well as calls to start.
    if (!disableEventCall) _canMove = value;
}

void WaveMovement::FixedUpdate() {
    if (!_canMove) return;
    if (trailEffect) trailEffect->StateUpdate();
    engine::Vector3 own = transform().position();
    engine::Vector3 base = _parentTransform ? _parentTransform->position() : own;
    // The phase starts at 0, where the cosine is 1, so the first step uses the full maxWave.
    float wave = std::cos(_waveNum) * maxWave;
    float x = own.x;
    float y = own.y;
    if (waveDirection == WaveMovementDirection::vertical) {
        y = base.y + wave;
        // Added per step and not per second: 0.5 at 50 steps a second drifts 25 units a second for
        // a direction of 1.
        if (moveObject) x += moveSpeed * moveDirection.x;
    } else {
        x = base.x + wave;
        if (moveObject) y += moveSpeed * moveDirection.y;
    }
    transform().SetPosition({x, y, 0.0f});
    // A full wave takes about 63 steps (2 pi / 0.1), or 1.26 s at 0.02 s a step.
    _waveNum += 0.1f;
}

void WaveMovement::Reflect(engine::TypeRegistry& registry) {
    registry.Add<WaveMovement, engine::Behaviour>("WaveMovement")
        .Field("playOnStart", &WaveMovement::playOnStart)
        .Field("disableEventCall", &WaveMovement::disableEventCall)
        .Field("randomWaveMotion", &WaveMovement::randomWaveMotion)
        .Field("trailEffect", &WaveMovement::trailEffect)
        .Field("_parentTransform", &WaveMovement::_parentTransform)
        .Field("waveDirection", &WaveMovement::waveDirection)
        .Field("maxWave", &WaveMovement::maxWave)
        .Field("randomMinWave", &WaveMovement::randomMinWave)
        .Field("randomMaxWave", &WaveMovement::randomMaxWave)
        .Field("moveObject", &WaveMovement::moveObject)
        .Field("randomMovementSpeed", &WaveMovement::randomMovementSpeed)
        .Field("moveSpeed", &WaveMovement::moveSpeed)
        .Field("randomMinSpeed", &WaveMovement::randomMinSpeed)
        .Field("randomMaxSpeed", &WaveMovement::randomMaxSpeed)
        .Field("moveDirection", &WaveMovement::moveDirection)
        .Method("PlayWaveMovement", &WaveMovement::PlayWaveMovement);
}
