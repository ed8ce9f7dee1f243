/*
 * Stores the facing as the sign of the parent's horizontal scale, or of this object's own when it
 * has no parent, so there is no separate facing flag to keep in step. Apart from that,
 * ShowAgentSpriteOnDelay arms a timer that Update runs out once to enable the sprite.
 */
#include "hero/animation/AgentRenderer.h"

#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "hero/Agent.h"

#include <cmath>

void AgentRenderer::Awake() { _sprite = GetComponent<engine::SpriteRenderer>(); }

void AgentRenderer::FaceDirection(engine::Vector2 input) {
    if (agent && agent->AgentIsClimbing()) return;
    if (input.x == 0.0f) return;
    engine::Transform* facing = transform().parent();
    if (!facing) facing = &transform();
    engine::Vector3 scale = facing->localScale();
    // Just the sign changes: a scale of 1.5 with input -0.2 becomes -1.5, so the size is kept.
    scale.x = input.x > 0 ? std::fabs(scale.x) : -std::fabs(scale.x);
    if (scale.x != facing->localScale().x) facing->SetLocalScale(scale);
    // Raised even when the facing was already right, so listeners must bear repeats.
    OnDirectionChanged.Invoke(input.x > 0 ? 1 : -1);
}

float AgentRenderer::GetFacingDirection() const {
    const engine::Transform* facing = transform().parent() ? transform().parent() : &transform();
    return facing->localScale().x;
}

void AgentRenderer::ShowAgentSpriteOnDelay(float delay) {
    // A call during a running wait starts it again with the new delay.
    _delay = delay;
    _timer = 0.0f;
    _showAgentSprite = true;
}

void AgentRenderer::Update() {
    if (!_showAgentSprite) return;
    _timer += engine::Time::deltaTime();
    if (_timer <= _delay) return;
    _showAgentSprite = false;
    _timer = 0.0f;
    if (_sprite) _sprite->SetEnabled(true);
}

void AgentRenderer::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AgentRenderer, engine::Behaviour>("AgentRenderer")
        .Field("agent", &AgentRenderer::agent)
        .Field("OnDirectionChanged", &AgentRenderer::OnDirectionChanged)
        .Method("FaceDirection", &AgentRenderer::FaceDirection)
        .Method("ShowAgentSpriteOnDelay", &AgentRenderer::ShowAgentSpriteOnDelay);
}
