/*
 * Sets the local rotation in each frame from a sine of the real clock. Awake copies endRotation to
 * a working value, so SwitchEndRotation can change the swing and leave the configured field alone.
 * The phase comes from the clock, so a resumed swing jumps to where it would have been.
 */
#include "world/motion/OscillatingMovement.h"

#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "world/motion/MotionMath.h"

#include <cmath>
#include <numbers>

void OscillatingMovement::Awake() { _endRotation = endRotation; }

void OscillatingMovement::Start() {
    if (moveOnStart) _canMove = true;
}

void OscillatingMovement::Update() {
    if (!_canMove) return;
    float t = engine::Time::realtimeSinceStartup();
    // Maps the sine from -1..1 to 0..1. At frequency 1 the blend is 0.5 at 0 s, 1 at 0.5 s and 0
    // at 1.5 s.
    float lerp = (std::sin(t * std::numbers::pi_v<float> * rotationFrequency) + 1.0f) * 0.5f;
    transform().SetLocalRotation(
        motion::Lerp(engine::Quaternion::Euler(startRotation), engine::Quaternion::Euler(_endRotation), lerp));
}

void OscillatingMovement::SwitchEndRotation(int dir) {
    if (dir > 0) {
        // Sets the sign instead of flipping it: -45 becomes 45, and a repeated call leaves it
        // there.
        _endRotation.z = std::abs(_endRotation.z);
        _switchedRotation = _endRotation;
    } else if (dir < 0) {
        _endRotation.z = -std::abs(_endRotation.z);
        _switchedRotation = _endRotation;
    } else {
        _endRotation = _switchedRotation;
    }
    _canMove = true;
}

void OscillatingMovement::Reflect(engine::TypeRegistry& registry) {
    registry.Add<OscillatingMovement, engine::Behaviour>("OscillatingMovement")
        .Field("moveOnStart", &OscillatingMovement::moveOnStart)
        .Field("startRotation", &OscillatingMovement::startRotation)
        .Field("endRotation", &OscillatingMovement::endRotation)
        .Field("rotationFrequency", &OscillatingMovement::rotationFrequency)
        .Method("TogglePendulum", &OscillatingMovement::TogglePendulum)
        .Method("SwitchEndRotation", &OscillatingMovement::SwitchEndRotation);
}
