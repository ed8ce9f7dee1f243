#include "engine/camera/FollowCamera.h"

#include "engine/Runtime.h"
#include "engine/camera/CameraBrain.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"

#include <cmath>

namespace engine {

namespace {
// The share of the remaining distance covered in dt when `time` is the damping time; 4.6 is
// -ln(0.01), so after `time` seconds one per cent of the distance remains.
float DampShare(float time, float dt) { return time <= 0.0f ? 1.0f : 1.0f - std::exp(-4.6f * dt / time); }

// Smooth repeatable wobble in -1..1 from a few sines of unrelated rates.
float Wobble(float t, float phase) {
    // The weights add up to 1, which keeps the sum within -1..1.
    return (std::sin(t * 6.283f + phase) * 0.5f + std::sin(t * 11.17f + phase * 2.3f) * 0.3f +
            std::sin(t * 23.9f + phase * 0.7f) * 0.2f);
}
} // namespace

bool FollowCamera::isLive() const {
    auto* brain = runtime().GetModule<CameraBrain>();
    return brain && brain->liveCamera() == this;
}

// The two phases keep x and y from wobbling in step.
Vector3 FollowCamera::noiseOffset() const {
    if (noiseAmplitude == 0.0f) return {};
    return {noiseAmplitude * Wobble(_noiseTime, 0.0f), noiseAmplitude * Wobble(_noiseTime, 1.7f), 0.0f};
}

void FollowCamera::SnapToTarget() {
    Transform* target = follow.Get();
    if (!target) return;
    Vector3 goal = target->position() + trackedObjectOffset;
    transform().SetPosition({goal.x, goal.y, transform().position().z});
    _lastTarget = target->position();
    _stillTime = {};
    _placed = true;
}

// The point on one axis the camera heads for: the framed point once the target has held still,
// else only as far as the framed point has left the dead zone.
float FollowCamera::Follow(float here, float goal, float low, float high, float& stillTime, float moved, float dt) {
    stillTime = std::abs(moved) <= kStillDistance ? stillTime + dt : 0.0f;
    if (stillTime >= kStillSeconds) return goal;
    if (goal > here + high) return goal - high;
    if (goal < here - low) return goal + low;
    return here;
}

void FollowCamera::StepCamera(float dt) {
    _noiseTime += dt * noiseFrequency;
    Transform* target = follow.Get();
    if (!target) return;
    if (!_placed) {
        SnapToTarget();
        return;
    }
    const Vector3 here = transform().position();
    const Vector3 at = target->position();
    const Vector3 framed = at + trackedObjectOffset;
    const float goalX = Follow(here.x, framed.x, deadZoneMin.x, deadZoneMax.x, _stillTime.x, at.x - _lastTarget.x, dt);
    const float goalY = Follow(here.y, framed.y, deadZoneMin.y, deadZoneMax.y, _stillTime.y, at.y - _lastTarget.y, dt);
    _lastTarget = at;
    float x = here.x + (goalX - here.x) * DampShare(damping.x, dt);
    float y = here.y + (goalY - here.y) * DampShare(damping.y, dt);
    transform().SetPosition({x, y, here.z});
}

void FollowCamera::OnEnable() {
    if (auto* brain = runtime().GetModule<CameraBrain>()) {
        // Taken before registering, so the brain compares an up-to-date number; each enabling gets
        // a higher one and wins ties.
        _enableSequence = brain->NextSequence();
        brain->Register(*this);
    }
}

void FollowCamera::OnDisable() {
    if (auto* brain = runtime().GetModule<CameraBrain>()) brain->Unregister(*this);
}

void FollowCamera::Reflect(TypeRegistry& registry) {
    registry.Add<FollowCamera, Behaviour>("FollowCamera")
        .Field("priority", &FollowCamera::priority)
        .Field("follow", &FollowCamera::follow)
        .Field("trackedObjectOffset", &FollowCamera::trackedObjectOffset)
        .Field("damping", &FollowCamera::damping)
        .Field("deadZoneMin", &FollowCamera::deadZoneMin)
        .Field("deadZoneMax", &FollowCamera::deadZoneMax)
        .Field("orthographicSize", &FollowCamera::orthographicSize)
        .Field("noiseAmplitude", &FollowCamera::noiseAmplitude)
        .Field("noiseFrequency", &FollowCamera::noiseFrequency)
        .Method("SetPriority", &FollowCamera::SetPriority)
        .Method("SetOrthographicSize", &FollowCamera::SetOrthographicSize)
        .Method("SetNoise", &FollowCamera::SetNoise);
}

} // namespace engine
