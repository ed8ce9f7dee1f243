/*
 * Has the object's effector-marked colliders set their mark anew whenever this component is
 * switched on or off, and lists its fields for reflection.
 */
#include "engine/physics/PlatformEffector2D.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

void PlatformEffector2D::Reflect(TypeRegistry& registry) {
    registry.Add<PlatformEffector2D, Behaviour>("PlatformEffector2D")
        .Field("useOneWay", &PlatformEffector2D::useOneWay)
        .Field("surfaceArc", &PlatformEffector2D::surfaceArc)
        .Field("rotationalOffset", &PlatformEffector2D::rotationalOffset);
}

// The colliders pick their effector up when their fixtures are built.
void PlatformEffector2D::Rebuild() {
    for (Collider2D* collider : gameObject().GetComponents<Collider2D>()) {
        if (collider->usedByEffector()) {
            // The mark goes off and on again, so the collider ends with the value it had; unmarked
            // colliders are left alone.
            collider->SetUsedByEffector(false);
            collider->SetUsedByEffector(true);
        }
    }
}

void PlatformEffector2D::OnEnable() { Rebuild(); }
void PlatformEffector2D::OnDisable() { Rebuild(); }

} // namespace engine
