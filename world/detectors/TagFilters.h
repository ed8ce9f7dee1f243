#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

#include <string>

namespace engine {
class TypeRegistry;
}
class GameEvent;

// Contacts filtered by the other object's tag.

// Raises its event when a forehead fireball enters its trigger area.
class GroundBlastDetector : public engine::Behaviour {
public:
    GameEvent* OnFireballCollision = nullptr;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    static void Reflect(engine::TypeRegistry& registry);
};

// Answers a contact with the ground or a one-way platform.
class GroundCollision : public engine::Behaviour {
public:
    engine::Event<> OnGroundCollisionEvent;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    static void Reflect(engine::TypeRegistry& registry);
};

// Destroys its own object when it touches a wall.
class WallCollision : public engine::Behaviour {
public:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    static void Reflect(engine::TypeRegistry& registry);
};

// Lets this object's box pass through the edge colliders of every object with the tag.
class IgnoreCollisionsByTag : public engine::Behaviour {
public:
    std::string otherObjectTag;
    void Start() override;
    static void Reflect(engine::TypeRegistry& registry);
};
