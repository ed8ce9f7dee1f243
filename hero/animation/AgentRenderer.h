#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace engine {
class SpriteRenderer;
class TypeRegistry;
} // namespace engine

class Agent;

// Turns the hero left or right by mirroring its parent's horizontal scale, and shows the sprite
// again after a delay.
class AgentRenderer : public engine::Behaviour {
public:
    engine::Ref<Agent> agent;
    engine::Event<int> OnDirectionChanged;

    void FaceDirection(engine::Vector2 input);
    float GetFacingDirection() const;
    void ShowAgentSpriteOnDelay(float delay);

    void Awake() override;
    void Update() override;
    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Ref<engine::SpriteRenderer> _sprite;
    float _timer = 0.0f;
    float _delay = 0.0f;
    bool _showAgentSprite = false;
};
