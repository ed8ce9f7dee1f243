/*
 * Eases an object towards one of two rotations chosen by isFlipped. A flip request either sets
 * that state directly or, when a ShakeTransform is present, starts a shake and a wait. Update runs
 * the wait, makes the stand-alone requests and turns the object a little each frame.
 */
#include "world/platforms/RotatingObject.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "world/motion/MotionMath.h"
#include "world/motion/ShakeTransform.h"

void RotatingObject::Awake() { _shakeTransform = GetComponent<ShakeTransform>(); }

void RotatingObject::Update() {
    const float dt = engine::Time::deltaTime();
    // With a wait of 0.7 and a flipTime of 1, a request at 1.0 seconds flips at about 1.7, before
    // the next request at 2.0. A request made during a wait does not reset _timer, so the two end
    // in a single flip.
    if (_rotateWait) {
        _timer += dt;
        if (_timer > rotateWaitTime) {
            _rotateWait = false;
            _timer = 0.0f;
            RotateWait();
        }
    }
    if (standAloneObject) {
        _startTime += dt;
        if (_startTime >= flipTime) {
            RotateForward();
            _startTime = 0.0f;
        }
    }
    const engine::Quaternion target = engine::Quaternion::Euler(isFlipped ? _forwardQuaternion : _reverseQuaternion);
    // Each frame covers a share of the remaining turn, 0.02 for a 0.02 second frame at lerpTime 1,
    // so the turn is quick at first and slows near the end.
    transform().SetRotation(motion::Lerp(transform().rotation(), target, dt * lerpTime));
}

// Ends a delayed flip. The shake is stopped and the state changed before the event, so listeners
// already see the new isFlipped.
void RotatingObject::RotateWait() {
    if (_shakeTransform) _shakeTransform->StopShake();
    isFlipped = !isFlipped;
    OnRotateEvent.Invoke();
}

// With a shake the flip comes after it and inverts whatever the state; without one it is direct.
void RotatingObject::StartFlip(bool flipped) {
    if (!_shakeTransform) {
        isFlipped = flipped;
        return;
    }
    _shakeTransform->StartShake();
    _rotateWait = true;
}

void RotatingObject::RotateForward() { StartFlip(true); }

void RotatingObject::RotateBackwards() { StartFlip(false); }

void RotatingObject::Reflect(engine::TypeRegistry& registry) {
    registry.Add<RotatingObject, engine::Behaviour>("RotatingObject")
        .Field("lerpTime", &RotatingObject::lerpTime)
        .Field("isFlipped", &RotatingObject::isFlipped)
        .Field("rotateWaitTime", &RotatingObject::rotateWaitTime)
        .Field("standAloneObject", &RotatingObject::standAloneObject)
        .Field("flipTime", &RotatingObject::flipTime)
        .Field("OnRotateEvent", &RotatingObject::OnRotateEvent)
        .Field("_forwardQuaternion", &RotatingObject::_forwardQuaternion)
        .Field("_reverseQuaternion", &RotatingObject::_reverseQuaternion)
        .Method("RotateForward", &RotatingObject::RotateForward)
        .Method("RotateBackwards", &RotatingObject::RotateBackwards);
}
