#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class SpriteRenderer;
class TypeRegistry;
} // namespace engine

// A captive child in the intro: its pose, its facing, and a one-second fade when an enemy takes it.
class NPCIntro : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 1.0f;

    engine::Ref<engine::Animator> animator;
    bool flipDirection = false;
    int startAnimationState = 1;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void SetAnimationState(int val);
    void FlipDirection(int direction);
    void HideNPC();

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Ref<engine::SpriteRenderer> _sprite;
};
