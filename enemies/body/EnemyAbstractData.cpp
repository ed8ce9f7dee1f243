/*
 * Collects the components that sit beside an enemy body and keeps them in shared fields for the
 * derived bodies to work with.
 */
#include "enemies/body/EnemyAbstractData.h"

#include "enemies/movement/AgentMovement.h"
#include "enemies/movement/AgentNPCRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

// Called from Awake, so a derived body can rely on these fields by Start. A missing component
// leaves its field empty, so test it before use.
void EnemyAbstractData::CacheComponents() {
    rb2d = GetComponent<engine::Rigidbody2D>();
    circleCollider = GetComponent<engine::CircleCollider2D>();
    boxCollider = GetComponent<engine::BoxCollider2D>();
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    agentMovement = GetComponent<AgentMovement>();
    agentRenderer = GetComponent<AgentNPCRenderer>();
}

void EnemyAbstractData::Reflect(engine::TypeRegistry& registry) {
    registry.Add<EnemyAbstractData, engine::Behaviour>("EnemyAbstractData");
}
