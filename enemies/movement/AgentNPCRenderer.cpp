/*
 * Turns a character to one side or the other, by the sprite's flipX or by the sign of the x scale.
 * Start settles the first facing and looks for a target when none is assigned; afterwards OnUpdate
 * calls LookAtPlayer on that target while tracking is on and not paused. FaceDirection and
 * FlipNPCDirection write the scale directly, so with flipSprite off the next tracking turn
 * overrides them.
 */
#include "enemies/movement/AgentNPCRenderer.h"

#include "hero/Agent.h"

#include "enemies/SceneLookups.h"
#include "engine/Runtime.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

#include <cmath>

void AgentNPCRenderer::Awake() {
    _transform = &transform();
    _spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void AgentNPCRenderer::Start() {
    // OnUpdate divides by the interval, so zero and negative values are raised to 1 here.
    if (interval < 1) {
        runtime().log.Write(engine::LogLevel::Warning, "AgentNPCRenderer on '" + gameObject().name() + "': interval " +
                                                           std::to_string(interval) +
                                                           " is below 1; turning every frame");
        interval = 1;
    }
    if (flipDirection) FaceDirection({-1.0f, 0.0f});
    if (flipSprite && _spriteRenderer) _spriteRenderer->flipX = !_spriteRenderer->flipX;
    // The hero's body under the tagged object; the tagged object itself only when allowed.
    if (targetAgent && !playerTransform) {
        if (engine::GameObject* hero = FindHeroObject(runtime())) {
            // A hero without an Agent leaves playerTransform null when ingorePlayerTransform is
            // set, and OnUpdate then turns nothing.
            if (auto* agent = hero->GetComponentInChildren<Agent>(true))
                playerTransform = &agent->transform();
            else if (!ingorePlayerTransform)
                playerTransform = &hero->transform();
        }
    }
    // Comes last, so it replaces what was flipped above: flipX when flipSprite is set, otherwise
    // the x scale.
    if (playerTransform && intialLookAtPlayer) LookAtPlayer(playerTransform.Get());
}

void AgentNPCRenderer::OnEnable() { _registration.Join(FindUpdateRegistry(runtime()), *this); }

void AgentNPCRenderer::Deregister() { _registration.Leave(*this); }

void AgentNPCRenderer::OnDisable() { Deregister(); }
void AgentNPCRenderer::OnDestroy() { Deregister(); }

void AgentNPCRenderer::OnUpdate(float) {
    // With an interval of 3 the turn falls on frame counts divisible by 3; the first test prevents
    // a remainder by zero.
    if (interval < 1 || engine::Time::frameCount() % static_cast<std::uint64_t>(interval) != 0) return;
    if (lookAtPlayer && !_pauseRenderer && playerTransform) LookAtPlayer(playerTransform.Get());
}

void AgentNPCRenderer::LookAtPlayer(engine::Transform* target) {
    if (!target) target = playerTransform.Get();
    if (!target) return;
    // Own position minus target: at x 10 with the target at 4 the difference is 6, so the target
    // lies to the left. Equal x counts as right.
    _direction = transform().position() - target->position();
    bool left = _direction.x > 0.0f;
    if (flipSprite) {
        if (_spriteRenderer) _spriteRenderer->flipX = left;
        return;
    }
    _localScaleVector = transform().localScale();
    // Writes exactly -1 or 1 whatever the size was, while FaceDirection keeps the size and changes
    // only the sign.
    _localScaleVector.x = left ? -1.0f : 1.0f;
    transform().SetLocalScale(_localScaleVector);
}

void AgentNPCRenderer::LookAtPlayer(bool val) {
    lookAtPlayer = val;
    // Cleared for either value, so passing false also ends a pause.
    _pauseRenderer = false;
}

void AgentNPCRenderer::FaceDirection(engine::Vector2 input) {
    _localScaleVector = transform().localScale();
    if (input.x > 0.0f) {
        isFlipped = false;
        _localScaleVector.x = std::fabs(_localScaleVector.x);
    } else if (input.x < 0.0f) {
        isFlipped = true;
        _localScaleVector.x = -std::fabs(_localScaleVector.x);
    } else {
        // A zero x names no side, so scale and isFlipped stay as they are.
        return;
    }
    transform().SetLocalScale(_localScaleVector);
}

void AgentNPCRenderer::FlipNPCDirection() {
    _localScaleVector = transform().localScale();
    _localScaleVector.x = _localScaleVector.x > 0.0f ? -1.0f : 1.0f;
    transform().SetLocalScale(_localScaleVector);
}

void AgentNPCRenderer::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AgentNPCRenderer, engine::Behaviour>("AgentNPCRenderer")
        .Field("intialLookAtPlayer", &AgentNPCRenderer::intialLookAtPlayer)
        .Field("lookAtPlayer", &AgentNPCRenderer::lookAtPlayer)
        .Field("flipDirection", &AgentNPCRenderer::flipDirection)
        .Field("targetAgent", &AgentNPCRenderer::targetAgent)
        .Field("flipSprite", &AgentNPCRenderer::flipSprite)
        .Field("ingorePlayerTransform", &AgentNPCRenderer::ingorePlayerTransform)
        .Field("interval", &AgentNPCRenderer::interval)
        .Field("playerTransform", &AgentNPCRenderer::playerTransform)
        .Method("LookAtPlayer",
                static_cast<void (AgentNPCRenderer::*)(engine::Transform*)>(&AgentNPCRenderer::LookAtPlayer))
        .Method("LookAtPlayer", static_cast<void (AgentNPCRenderer::*)(bool)>(&AgentNPCRenderer::LookAtPlayer))
        .Method("FaceDirection", &AgentNPCRenderer::FaceDirection)
        .Method("FlipNPCDirection", &AgentNPCRenderer::FlipNPCDirection)
        .Method("PauseRenderer", &AgentNPCRenderer::PauseRenderer)
        .Method("ResumeRenderer", &AgentNPCRenderer::ResumeRenderer);
}
