/*
 * Registers the physics types for reflection and installs the physics world as a runtime module.
 * PhysicsSimulation looks its component types up in the registry when it is constructed, so
 * registration has to come before that.
 */
#include "engine/physics/PhysicsSetup.h"

#include "engine/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PlatformEffector2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    // The same name and fields as in PhysicsMaterial2D::Reflect; a new field has to be added to
    // both lists.
    registry.Add<PhysicsMaterial2D, DataAsset>("PhysicsMaterial2D")
        .Field("friction", &PhysicsMaterial2D::friction)
        .Field("bounciness", &PhysicsMaterial2D::bounciness);
    Rigidbody2D::Register(registry);
    Collider2D::Register(registry);
    BoxCollider2D::Register(registry);
    CircleCollider2D::Register(registry);
    CapsuleCollider2D::Register(registry);
    PolygonCollider2D::Register(registry);
    EdgeCollider2D::Register(registry);
    TilemapCollider2D::Register(registry);
    PlatformEffector2D::Register(registry);
}

// The runtime receives the module as a unique_ptr and owns it from then on.
void AddPhysicsModule(Runtime& runtime) { runtime.AddModule(std::make_unique<PhysicsWorld2D>(runtime)); }

} // namespace engine
