#pragma once

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "hero/detectors/DetectorBox.h"

#include <string>

namespace engine {
class CapsuleCollider2D;
class TypeRegistry;
} // namespace engine

class Agent;

// Landing on an enemy's head (with the stomp upgrade): bounces the hero and hits the enemy once
// per landing.
class AudioFeedback;

class StompDetector : public engine::Behaviour {
public:
    engine::LayerMask layerMask;
    std::string impactPrefabName;
    engine::Ref<AudioFeedback> audioFeedback; // the stomp's sound, played with its impact; optional
    engine::Ref<engine::CapsuleCollider2D> agentCollider;
    float boxCastYOffset = -0.1f;
    float boxCastXOffset = -0.1f;
    bool isStomping = false;
    float boxCastWidth = 1.0f;
    float boxCastHeight = 1.0f;
    engine::Color gizmoColor;
    engine::Event<> OnStompCollisionEvent;
    engine::Ref<Agent> agent;

    bool CanStomp() const { return _canStomp; }
    void SetCanStomp(bool value) { _canStomp = value; }

    void CheckStompCollision();

    void Start() override;
    void Update() override;
    static void Reflect(engine::TypeRegistry& registry);

private:
    DetectorBuffer _colliders;
    // Gates the whole check, box query included. It is not a reflected field, so it changes
    // through SetCanStomp.
    bool _canStomp = true;
};
