/*
 * Holds the settings common to 2-D colliders and ties each collider to the physics simulation
 * through _record, which is null outside the world. Enabling hands the collider to the simulation;
 * disabling or destroying it takes it out. Setters store the value, then tell the simulation
 * through the record, and queries are passed on the same way. Without a record, setters still
 * store and queries give an empty answer.
 */
#include "engine/physics/Collider2D.h"

#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsSimulation.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"

#include <cmath>

namespace engine {

namespace {
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
} // namespace

// The physics clears _record on removal, so whichever of OnDisable, OnDestroy and this runs first
// leaves the others nothing to do.
Collider2D::~Collider2D() {
    if (_record) _record->simulation->RemoveCollider(*_record);
}

void Collider2D::Reflect(TypeRegistry& registry) {
    // Fields are bound to the members, not the setters, so values set this way skip the setters'
    // checks; CheckLoaded tests offset and density instead.
    registry.Add<Collider2D, Behaviour>("Collider2D")
        .Field("isTrigger", &Collider2D::_isTrigger)
        .Field("usedByEffector", &Collider2D::_usedByEffector)
        .Field("offset", &Collider2D::_offset)
        .Field("density", &Collider2D::_density)
        .Field("sharedMaterial", &Collider2D::_sharedMaterial)
        .Method("SetIsTrigger", &Collider2D::SetIsTrigger);
}

void Collider2D::Refuse(const std::string& what) const { RefusePhysicsValue(*this, "Collider2D", what); }

// Reports only the first problem, with the derived shape's own check ahead of the shared ones.
std::string Collider2D::CheckLoaded() const {
    std::string problem = Validate();
    if (problem.empty() && !Finite(_offset)) problem = "offset is not a finite number";
    if (problem.empty() && !(std::isfinite(_density) && _density >= 0.0f)) problem = "density must be 0 or more";
    return problem;
}

// A file's collider was checked as it loaded; one made or changed in code may still be unusable.
void Collider2D::Awake() {
    std::string problem = CheckLoaded();
    if (problem.empty()) return;
    Refuse(problem + "; the collider is disabled");
    // OnEnable checks nothing itself, so a bad collider is switched off here.
    SetEnabled(false);
}

void Collider2D::OnEnable() {
    if (PhysicsSimulation* simulation = PhysicsSimulation::Of(runtime())) simulation->AddCollider(*this, _record);
}

void Collider2D::OnDisable() {
    if (_record) _record->simulation->RemoveCollider(*_record);
}

void Collider2D::OnDestroy() {
    if (_record) _record->simulation->RemoveCollider(*_record);
}

void Collider2D::ShapeChanged() {
    if (_record) _record->simulation->MarkShapeDirty(*_record);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    ShapeChanged();
}

void Collider2D::SetUsedByEffector(bool used) {
    if (_usedByEffector == used) return;
    _usedByEffector = used;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
    // A refused value leaves the old offset in place and the shape unmarked.
    if (!Finite(offset)) {
        Refuse("offset is not a finite number");
        return;
    }
    _offset = offset;
    ShapeChanged();
}

void Collider2D::SetDensity(float density) {
    if (!(std::isfinite(density) && density >= 0.0f)) {
        Refuse("density must be 0 or more");
        return;
    }
    _density = density;
    ShapeChanged();
}

// Null is allowed and brings back the body's material or the defaults. The collider does not own
// the material, which must outlive its use here.
void Collider2D::SetSharedMaterial(PhysicsMaterial2D* material) {
    _sharedMaterial = material;
    if (_record) _record->simulation->ApplyMaterial(*_record);
}

// The first material found decides alone, with no blending: 0.1 on the collider beats 0.9 on the
// body.
float Collider2D::friction() const {
    if (_sharedMaterial) return _sharedMaterial->friction;
    if (Rigidbody2D* body = attachedRigidbody(); body && body->sharedMaterial())
        return body->sharedMaterial()->friction;
    return 0.4f;
}

float Collider2D::bounciness() const {
    if (_sharedMaterial) return _sharedMaterial->bounciness;
    if (Rigidbody2D* body = attachedRigidbody(); body && body->sharedMaterial())
        return body->sharedMaterial()->bounciness;
    return 0.0f;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (_record) {
        ColliderRecord* record = _record;
        // Changes may still be waiting for the next step or query, so flush before reading the
        // body. friction() and bounciness() also come this way when the collider has no material.
        record->simulation->Flush();
        return record->rigidbody;
    }
    // Outside the world, search from the collider's own object upwards; the nearest body wins.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (auto* body = t->gameObject().GetComponent<Rigidbody2D>()) return body;
    }
    return nullptr;
}

Bounds2D Collider2D::bounds() const { return _record ? _record->simulation->Bounds(*_record) : Bounds2D{}; }

bool Collider2D::IsTouching(const Collider2D& other) const {
    return _record && _record->simulation->IsTouching(*this, other);
}

bool Collider2D::IsTouchingLayers(LayerMask mask) const {
    return _record && _record->simulation->IsTouchingLayers(*this, mask);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    return _record && _record->simulation->OverlapPoint(*_record, point);
}

// Outside the world this returns 0 and leaves results as it was, so read only as many entries as
// the count says.
int Collider2D::OverlapCollider(const ContactFilter2D& filter, std::span<Ref<Collider2D>> results) const {
    return _record ? _record->simulation->OverlapCollider(*this, filter, results) : 0;
}

} // namespace engine
