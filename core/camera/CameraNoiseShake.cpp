/*
 * Drives the follow camera's noise through the instance that woke last. The static calls write
 * straight to the camera and do nothing without an instance or a camera; Update counts a timed
 * shake down and clears the amplitude at its end.
 */
#include "core/camera/CameraNoiseShake.h"

#include "engine/camera/FollowCamera.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

namespace {
// Game-time deltas are floats: a timer left a rounding error above zero has run out.
constexpr float kTimerSlack = 1e-5f;
} // namespace

void CameraNoiseShake::Awake() {
    _instance = this;
    _vcam = GetComponent<engine::FollowCamera>();
}

void CameraNoiseShake::ShakeCamera(float intesity, float frequency, float timer) {
    CameraNoiseShake* self = instance();
    if (!self || !self->_vcam) return;
    self->_vcam->noiseAmplitude = intesity;
    self->_vcam->noiseFrequency = frequency;
    // Replaces what was left of an earlier shake: a 1 s shake started with 3 s still to run ends
    // after 1 s.
    self->_shakeTimer = timer;
}

void CameraNoiseShake::ShakeCameraPerFrame(float intesity, float frequency) {
    CameraNoiseShake* self = instance();
    if (!self || !self->_vcam) return;
    self->_vcam->noiseAmplitude = intesity;
    self->_vcam->noiseFrequency = frequency;
}

void CameraNoiseShake::StopCamera() {
    CameraNoiseShake* self = instance();
    if (!self || !self->_vcam) return;
    self->_vcam->noiseAmplitude = 0.0f;
}

void CameraNoiseShake::Update() {
    // Without a running timer the amplitude is left alone, so a shake from ShakeCameraPerFrame
    // lasts past this call.
    if (_shakeTimer <= 0.0f) return;
    _shakeTimer -= engine::Time::deltaTime();
    if (_shakeTimer <= kTimerSlack && _vcam) _vcam->noiseAmplitude = 0.0f;
}

void CameraNoiseShake::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CameraNoiseShake, engine::Behaviour>("CameraNoiseShake");
}
