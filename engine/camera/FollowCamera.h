#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class TypeRegistry;

class Transform;

// A virtual camera: it follows a target with an offset and damping, carries a lens size and a
// noise shake, and when it is the live one (highest priority; on a tie the one enabled last) the
// main camera takes its position, size and shake each frame in the camera phase.
class FollowCamera : public Behaviour {
public:
    static void Reflect(TypeRegistry& registry);

    int priority = 10;
    Ref<Transform> follow;
    Vector3 trackedObjectOffset;
    Vector2 damping{1.0f, 1.0f}; // seconds to all but reach the target on each axis; 0 snaps
    // How far the framed point (target + offset) may move left/below and right/above the camera
    // before the camera follows it on that axis; zero follows at once. Once the target has held
    // still a moment on an axis the camera frames it again, so a jump moves the view no more than
    // the zone asks while a new floor height is taken up on landing.
    Vector2 deadZoneMin;
    Vector2 deadZoneMax;
    float orthographicSize = 5.0f; // half the view's height in world units
    float noiseAmplitude = 0.0f;   // world units of shake; 0 is still
    float noiseFrequency = 1.0f;   // how fast the shake moves

    void SetPriority(int value) { priority = value; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    void SetNoise(float amplitude, float frequency) {
        noiseAmplitude = amplitude;
        noiseFrequency = frequency;
    }
    void SetFollow(Transform* target) { follow = target; }

    bool isLive() const;
    // The shake's current offset (zero while the amplitude is 0).
    Vector3 noiseOffset() const;
    // Moves toward the target and on along the noise, by `dt` seconds of game time.
    void StepCamera(float dt);
    // Puts the camera on its target at once (the first frame, or a cut).
    void SnapToTarget();

    std::uint64_t enableSequence() const { return _enableSequence; }
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float kStillDistance = 0.05f; // a target moving less in a step holds still
    static constexpr float kStillSeconds = 0.15f;  // for this long before the camera reframes it

    static float Follow(float here, float goal, float low, float high, float& stillTime, float moved, float dt);

    float _noiseTime = 0.0f;
    Vector3 _lastTarget;
    Vector2 _stillTime;
    bool _placed = false;
    std::uint64_t _enableSequence = 0;
};

} // namespace engine
