#pragma once

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "hero/detectors/DetectorBox.h"

namespace engine {
class CapsuleCollider2D;
class TypeRegistry;
} // namespace engine

// A jump pad under the hero's feet; its event fires every physics step the feet touch one.
class JumpPadDetector : public engine::Behaviour {
public:
    engine::LayerMask groundMask;
    engine::Ref<engine::CapsuleCollider2D> agentCollider;
    bool onJumpPad = false;
    float boxCastYOffset = -0.1f;
    float boxCastXOffset = -0.1f;
    float boxCastWidth = 1.0f;
    float boxCastHeight = 1.0f;
    engine::Color gizmoColor;
    engine::Event<> OnJumpPadCollisionEvent;

    void CheckJumpPadCollision();

    void Start() override;
    static void Reflect(engine::TypeRegistry& registry);

private:
    DetectorBuffer _colliders;
};
