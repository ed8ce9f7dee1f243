#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Sprite;
class SpriteRenderer;
class TypeRegistry;
} // namespace engine

// Plays a list of sprites on a sprite renderer; one pass takes 1 / (2 x speed) seconds whatever
// the frame count. Keys and chests load their frames into it.
class SpriteAnimatorController : public engine::Behaviour {
public:
    bool loopAnimation = false;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float animationSpeedMultiplier = 1.0f;
    float spriteIndex = 0.0f;
    // x: the frame at which ActionEvent fires; y: the frame at which it is armed again.
    engine::Vector2 animationStartAndEndFrame;
    std::vector<engine::Sprite*> animationSprites;
    engine::Event<> ActionEvent;
    engine::Event<> ActionEndEvent;

    void LoadSprites(const std::vector<engine::Sprite*>& sprites);
    void PlayAnimation(bool val) { _canPlay = val; }
    void LoadLastFrame();
    bool canPlay() const { return _canPlay; }
    int currentSpriteIndex() const { return _currentSpriteIndex; }

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    bool _canPlay = false;
    int _currentSpriteIndex = 0;
    bool _invokeAction = true;
    int _animationLength = 0;
};
