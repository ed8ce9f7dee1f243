/*
 * Enters the physics types in a type registry by passing it to the Reflect function of each one.
 * The order is fixed: the material and the body come first, then Collider2D ahead of the specific
 * collider shapes, and the platform effector last.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PlatformEffector2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TilemapCollider2D.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    PhysicsMaterial2D::Reflect(registry);
    Rigidbody2D::Reflect(registry);
    Collider2D::Reflect(registry);
    BoxCollider2D::Reflect(registry);
    CircleCollider2D::Reflect(registry);
    CapsuleCollider2D::Reflect(registry);
    PolygonCollider2D::Reflect(registry);
    EdgeCollider2D::Reflect(registry);
    TilemapCollider2D::Reflect(registry);
    PlatformEffector2D::Reflect(registry);
}

} // namespace engine
