#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class BoxCollider2D;
class CircleCollider2D;
class Rigidbody2D;
class SpriteRenderer;
class TypeRegistry;
} // namespace engine

class AgentMovement;
class AgentNPCRenderer;

// The components of an enemy body's own object, taken once at creation; each may be absent.
class EnemyAbstractData : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody2D> rb2d;
    engine::Ref<engine::CircleCollider2D> circleCollider;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<AgentMovement> agentMovement;
    engine::Ref<AgentNPCRenderer> agentRenderer;

    void Awake() override { CacheComponents(); }
    // The creation step; a body made of parts caches less.
    virtual void CacheComponents();

    static void Reflect(engine::TypeRegistry& registry);
};
