/*
 * Declares a behaviour that joins an update registry while enabled and does its periodic work in
 * OnUpdate. Tracking needs lookAtPlayer set, no pause and a target. The pause holds back only that
 * periodic turn: direct calls to LookAtPlayer with a transform, FaceDirection and FlipNPCDirection
 * still act.
 */
#pragma once

#include "core/framework/IUpdateable.h"
#include "core/framework/UpdateRegistration.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class SpriteRenderer;
class TypeRegistry;
} // namespace engine

// Keeps an enemy (or another character) turned toward the hero, every `interval` frames.
class AgentNPCRenderer : public engine::Behaviour, public IUpdateable {
public:
    bool intialLookAtPlayer = false;
    bool lookAtPlayer = false;
    bool flipDirection = false;
    // Start searches for the hero only when this is set and playerTransform is still empty.
    bool targetAgent = true;
    // Makes LookAtPlayer use flipX instead of the scale; Start also inverts flipX once.
    bool flipSprite = false;
    bool ingorePlayerTransform = false;
    // Holds the last side given to FaceDirection, true for left; the other turns leave it
    // unchanged.
    bool isFlipped = false;
    int interval = 3; // frames between turns; 1 or more
    engine::Ref<engine::Transform> playerTransform;

    bool paused() const { return _pauseRenderer; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate(float deltaTime) override;

    void LookAtPlayer(engine::Transform* target);
    void LookAtPlayer(bool val);
    void FaceDirection(engine::Vector2 input);
    void FlipNPCDirection();
    void PauseRenderer() { _pauseRenderer = true; }
    void ResumeRenderer() { _pauseRenderer = false; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Deregister();

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    bool _pauseRenderer = false;
    engine::Vector3 _localScaleVector;
    engine::Ref<engine::Transform> _transform;
    engine::Vector3 _direction;
    int _dir = 0;
    engine::Vector2 _flipDirection;
    UpdateRegistration _registration; // kept: leaving searches nothing
};
