#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "world/background/BackgroundType.h"

#include <array>

namespace engine {
class Collider2D;
class TypeRegistry;
} // namespace engine

// A box that asks for a background set once each time the player walks into it.
class BackgroundTrigger : public engine::Behaviour {
public:
    BackgroundType backgroundType = BackgroundType::external;
    engine::LayerMask player;
    engine::Color debugColor = engine::Color::red(); // editor display only
    engine::Vector2 collisionSize{10.0f, 10.0f};
    engine::Event<int> UpdateBackground; // the set as a number, see BackgroundType
    bool onPlayer = false;
    bool isTriggered = false;

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Vector2 _collisionVector;
    std::array<engine::Ref<engine::Collider2D>, 1> _colliders;
};
