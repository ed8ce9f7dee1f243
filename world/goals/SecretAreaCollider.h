#pragma once

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Tilemap;
class TypeRegistry;
} // namespace engine
class GameBoolEvent;

// The trigger area of a hidden place: while the hero is inside, the tile layers that cover it
// fade out step by step, and back in once the hero has left.
class SecretAreaCollider : public engine::Behaviour {
public:
    static constexpr float kStep = 0.1f;

    std::vector<engine::Ref<engine::Tilemap>> tileMaps;
    float animationTime = 1.0f; // seconds of game time between fade steps
    GameBoolEvent* secretAreaCollisionEvent = nullptr;
    engine::Event<> OnCollisionEnter;
    engine::Event<> OnCollisionExit;

    bool isRevealed() const { return _isRevealed; }
    float alpha() const { return _alphaColor; }

    void Start() override { _wait = animationTime; }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Routine Hide();
    engine::Routine Show();
    void Paint();

    bool _isRevealed = false;
    engine::RoutineHandle _hide;
    engine::RoutineHandle _show;
    float _alphaColor = 1.0f;
    float _wait = 1.0f;
    engine::Color _tileMapColor = engine::Color::white();
};
