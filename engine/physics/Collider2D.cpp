#include "engine/physics/Collider2D.h"

#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/FixtureInfo.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"

#include <cmath>

namespace engine {

namespace {
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
} // namespace

Collider2D::~Collider2D() {
    if (_world) _world->RemoveCollider(*this);
}

void Collider2D::Reflect(TypeRegistry& registry) {
    registry.Add<Collider2D, Behaviour>("Collider2D")
        .Field("isTrigger", &Collider2D::_isTrigger)
        .Field("usedByEffector", &Collider2D::_usedByEffector)
        .Field("offset", &Collider2D::_offset)
        .Field("density", &Collider2D::_density)
        .Field("sharedMaterial", &Collider2D::_sharedMaterial)
        .Method("SetIsTrigger", &Collider2D::SetIsTrigger);
}

void Collider2D::Refuse(const std::string& what) const {
    std::string type = this->type() ? this->type()->name : std::string("Collider2D");
    Log::Error(type + " on '" + gameObject().name() + "': " + what);
}

void Collider2D::Awake() {
    std::string problem = Validate();
    if (problem.empty() && !Finite(_offset)) problem = "offset is not a finite number";
    if (problem.empty() && !(std::isfinite(_density) && _density >= 0.0f)) problem = "density must be 0 or more";
    if (problem.empty()) return;
    Refuse(problem + "; the collider is disabled");
    SetEnabled(false);
}

void Collider2D::OnEnable() {
    PhysicsWorld2D* world = PhysicsWorld2D::Of(runtime());
    if (world) world->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (_world) _world->RemoveCollider(*this);
}

void Collider2D::OnDestroy() {
    if (_world) _world->RemoveCollider(*this);
}

void Collider2D::ShapeChanged() {
    _shapeDirty = true;
    if (_world) _world->MarkDirty(*this);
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

void Collider2D::SetSharedMaterial(PhysicsMaterial2D* material) {
    _sharedMaterial = material;
    if (_world) _world->ApplyMaterial(*this);
}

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
    if (_world) {
        _world->Flush();
        return _rigidbody;
    }
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (auto* body = t->gameObject().GetComponent<Rigidbody2D>()) return body;
    }
    return nullptr;
}

Bounds2D Collider2D::bounds() const {
    if (!_world) return {};
    _world->Flush();
    if (_fixtures.empty() || !_body) return {Vector2{transform().position().x, transform().position().y}, {}};
    b2AABB box;
    box.lowerBound.SetZero();
    box.upperBound.SetZero();
    bool first = true;
    const b2Transform& xf = _body->GetTransform();
    for (const FixtureInfo& info : _fixtures) {
        const b2Shape& shape = info.exact();
        for (int child = 0; child < info.childCount(); ++child) {
            b2AABB part;
            shape.ComputeAABB(&part, xf, child);
            if (first)
                box = part;
            else
                box.Combine(part);
            first = false;
        }
    }
    Vector2 lo = _world->ToUnits(box.lowerBound), hi = _world->ToUnits(box.upperBound);
    return Bounds2D::FromMinMax(lo, hi);
}

bool Collider2D::IsTouching(const Collider2D& other) const { return _world && _world->IsTouching(*this, other); }

bool Collider2D::IsTouchingLayers(LayerMask mask) const { return _world && _world->IsTouchingLayers(*this, mask); }

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!_world) return false;
    _world->Flush();
    b2Vec2 p = _world->ToMetres(point);
    for (const FixtureInfo& info : _fixtures) {
        if (info.kind != FixtureInfo::Kind::Chain && info.exact().TestPoint(_body->GetTransform(), p)) return true;
    }
    return false;
}

int Collider2D::OverlapCollider(const ContactFilter2D& filter, std::span<Ref<Collider2D>> results) const {
    return _world ? _world->OverlapCollider(*this, filter, results) : 0;
}

} // namespace engine
