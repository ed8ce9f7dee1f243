/*
 * Turns an object around a target's position each frame, at a speed chosen once at start from the
 * difficulty value. Awake starts the looping sound, Start picks the speed and whether turning is
 * on, and Update waits until both the flag and a target are set. TriggerRotation sets the same
 * flag as Start, so a call made before Start is overwritten by rotateOnStart.
 */
#include "world/motion/RotateBehavior.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/values/StringVariable.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "world/motion/MotionMath.h"

void RotateBehavior::Awake() {
    if (soundEffect && audioSource) {
        soundEffect->Play(audioSource.Get());
        audioSource->SetLoop(true);
    }
}

void RotateBehavior::Start() {
    _canRotate = rotateOnStart;
    // Without a difficulty variable the normal speed applies. The value is read only here, so a
    // later change of difficulty does not alter the speed.
    bool easy = gameDifficulty && gameDifficulty->Value == "easy";
    _rotationSpeed = easy ? easyRotationSpeed : rotationSpeed;
}

void RotateBehavior::Update() {
    if (!_canRotate || !rotationTarget) return;
    motion::RotateAround(transform(), rotationTarget->transform().position(), rotationAxis,
                         _rotationSpeed * engine::Time::deltaTime());
}

void RotateBehavior::Reflect(engine::TypeRegistry& registry) {
    registry.Add<RotateBehavior, engine::Behaviour>("RotateBehavior")
        .Field("gameDifficulty", &RotateBehavior::gameDifficulty)
        .Field("rotationTarget", &RotateBehavior::rotationTarget)
        .Field("rotateOnStart", &RotateBehavior::rotateOnStart)
        .Field("rotationSpeed", &RotateBehavior::rotationSpeed)
        .Field("easyRotationSpeed", &RotateBehavior::easyRotationSpeed)
        .Field("rotationAxis", &RotateBehavior::rotationAxis)
        .Field("audioSource", &RotateBehavior::audioSource)
        .Field("soundEffect", &RotateBehavior::soundEffect)
        .Method("TriggerRotation", &RotateBehavior::TriggerRotation);
}
