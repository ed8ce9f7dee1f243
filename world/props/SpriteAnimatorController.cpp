/*
 * Turns elapsed time into a fractional frame index and shows the sprite at its whole part. Nothing
 * moves until PlayAnimation(true) has been called and the list is non-empty, filled before Start
 * or through LoadSprites. A pass can raise ActionEvent on its way and raises ActionEndEvent when
 * it runs past the last frame.
 */
#include "world/props/SpriteAnimatorController.h"

#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

void SpriteAnimatorController::Start() {
    if (!spriteRenderer) spriteRenderer.Reset(GetComponent<engine::SpriteRenderer>());
    if (!animationSprites.empty()) _animationLength = static_cast<int>(animationSprites.size());
}

// spriteIndex is not touched, so a new list goes on from the present position instead of frame 0.
void SpriteAnimatorController::LoadSprites(const std::vector<engine::Sprite*>& sprites) {
    animationSprites = sprites;
    _animationLength = static_cast<int>(animationSprites.size());
}

void SpriteAnimatorController::LoadLastFrame() {
    if (animationSprites.empty()) return;
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->SetSprite(animationSprites.back());
}

void SpriteAnimatorController::Update() {
    if (!_canPlay || _animationLength <= 0) return;
    _currentSpriteIndex = static_cast<int>(spriteIndex);
    if (_currentSpriteIndex >= static_cast<int>(animationStartAndEndFrame.x) && _invokeAction) {
        // Disarmed before the call, so the event does not repeat until frame y or the end of the
        // pass arms it again.
        _invokeAction = false;
        ActionEvent.Invoke();
    }
    if (_currentSpriteIndex == static_cast<int>(animationStartAndEndFrame.y)) _invokeAction = true;
    if (spriteIndex >= static_cast<float>(_animationLength)) {
        // Past the end: the last shown frame stays on screen.
        if (!loopAnimation) _canPlay = false;
        // The index and flags are settled before ActionEndEvent, so a handler may call
        // PlayAnimation(true) to play again without the stop above undoing it.
        spriteIndex = 0.0f;
        _invokeAction = true;
        ActionEndEvent.Invoke();
    } else if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) {
        // The list is a public field and can shrink without _animationLength following, so the
        // index is checked against the real size.
        if (_currentSpriteIndex < static_cast<int>(animationSprites.size()))
            renderer->SetSprite(animationSprites[static_cast<std::size_t>(_currentSpriteIndex)]);
    }
    // With 4 frames, multiplier 1 and a step of 0.1 s the index grows by 0.1 * 2 * 4 = 0.8, so the
    // 4 frames take 0.5 s.
    spriteIndex += engine::Time::deltaTime() * animationSpeedMultiplier * 2.0f * static_cast<float>(_animationLength);
}

void SpriteAnimatorController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<SpriteAnimatorController, engine::Behaviour>("SpriteAnimatorController")
        .Field("loopAnimation", &SpriteAnimatorController::loopAnimation)
        .Field("spriteRenderer", &SpriteAnimatorController::spriteRenderer)
        .Field("animationSpeedMultiplier", &SpriteAnimatorController::animationSpeedMultiplier)
        .Field("spriteIndex", &SpriteAnimatorController::spriteIndex)
        .Field("animationStartAndEndFrame", &SpriteAnimatorController::animationStartAndEndFrame)
        .Field("animationSprites", &SpriteAnimatorController::animationSprites)
        .Field("ActionEvent", &SpriteAnimatorController::ActionEvent)
        .Field("ActionEndEvent", &SpriteAnimatorController::ActionEndEvent)
        .Method("PlayAnimation", &SpriteAnimatorController::PlayAnimation)
        .Method("LoadLastFrame", &SpriteAnimatorController::LoadLastFrame);
}
