/*
 * Answers a collision by launching the body and starting the sound, the shake and a timed particle
 * speed-up, which Update later ends. The launch uses _jumpVector, built once in Start, so a later
 * change to _jumpForce does not reach it.
 */
#include "world/motion/JumpPad.h"

#include "core/audio/SimpleAudioEvent.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "world/motion/ShakeTransform.h"

// The velocity is replaced, not added to: with the default force, a body that lands at (6, -9)
// leaves at (0, 2).
void JumpPad::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // Straight up, whatever the run speed was.
    if (engine::Rigidbody2D* body = collision.rigidbody) body->SetVelocity(_jumpVector);
    if (_jumpPadAudioEvent && _audioSource) _jumpPadAudioEvent->Play(_audioSource.Get());
    if (_shakeTransform) _shakeTransform->StartShake();
    _isSpeedingUp = true;
    // A landing during a burst starts its full length again.
    _timer = 0.0f;
}

void JumpPad::Update() {
    if (!_isSpeedingUp) {
        // Written on each idle frame, so a change to normalSpeed shows at once and a speed set
        // elsewhere is overwritten.
        SetParticleSpeed(normalSpeed);
        return;
    }
    SetParticleSpeed(speedUpSpeed);
    _timer += engine::Time::deltaTime();
    if (_timer >= speedUpLength) {
        _isSpeedingUp = false;
        // Restores the speed in the frame that ends the burst, not one frame later.
        SetParticleSpeed(normalSpeed);
    }
}

void JumpPad::SetParticleSpeed(float speed) {
    for (const auto& particles : particleSystems)
        if (particles) particles->simulationSpeed = speed;
}

void JumpPad::Reflect(engine::TypeRegistry& registry) {
    registry.Add<JumpPad, engine::Behaviour>("JumpPad")
        .Field("_jumpForce", &JumpPad::_jumpForce)
        .Field("_shakeTransform", &JumpPad::_shakeTransform)
        .Field("particleSystems", &JumpPad::particleSystems)
        .Field("speedUpLength", &JumpPad::speedUpLength)
        .Field("normalSpeed", &JumpPad::normalSpeed)
        .Field("speedUpSpeed", &JumpPad::speedUpSpeed)
        .Field("_audioSource", &JumpPad::_audioSource)
        .Field("_jumpPadAudioEvent", &JumpPad::_jumpPadAudioEvent);
}
