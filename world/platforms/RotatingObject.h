#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}
class ShakeTransform;

// Flips between two rotations, shaking first when it has a shake; a stand-alone one flips on its own.
class RotatingObject : public engine::Behaviour {
public:
    float lerpTime = 1.0f;
    bool isFlipped = false;
    float rotateWaitTime = 0.7f;
    bool standAloneObject = false;
    float flipTime = 1.0f;
    engine::Event<> OnRotateEvent;
    engine::Vector3 _forwardQuaternion{0.0f, 0.0f, 180.0f}; // Euler degrees
    engine::Vector3 _reverseQuaternion{0.0f, 0.0f, 0.0f};

    void RotateForward();
    void RotateBackwards();

    void Awake() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void StartFlip(bool flipped);
    void RotateWait();

    float _startTime = 0.0f;
    engine::Ref<ShakeTransform> _shakeTransform;
    bool _rotateWait = false;
    float _timer = 0.0f;
};
