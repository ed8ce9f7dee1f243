#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
class TypeRegistry;
} // namespace engine
class SimpleAudioEvent;
class StringVariable;

// Circles its object about another's position, around an axis, at a speed set by the difficulty.
class RotateBehavior : public engine::Behaviour {
public:
    StringVariable* gameDifficulty = nullptr;
    engine::Ref<engine::GameObject> rotationTarget;
    bool rotateOnStart = true;
    float rotationSpeed = 20.0f;
    float easyRotationSpeed = 20.0f;
    engine::Vector3 rotationAxis;
    engine::Ref<engine::AudioSource> audioSource;
    SimpleAudioEvent* soundEffect = nullptr;

    void TriggerRotation(bool val) { _canRotate = val; }

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    float _rotationSpeed = 0.0f;
    bool _canRotate = false;
};
