#include "engine/physics/PhysicsWorld2D.h"

#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/FixtureInfo.h"
#include "engine/physics/PlatformEffector2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuilder.h"
#include "engine/physics/TilemapCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kDegrees = 57.29577951308232f;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float WrappedDifference(float a, float b) {
    float d = std::fmod(a - b, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return std::fabs(d);
}

// Grows a buffer ahead of need, so that a step that sets a new peak does not allocate mid-run.
template <class V> void Headroom(V& buffer) {
    if (buffer.size() * 4 > buffer.capacity() * 3) buffer.reserve(std::max<std::size_t>(buffer.capacity() * 2, 16));
}

ShapeBuilder& Builder() {
    static thread_local ShapeBuilder builder;
    return builder;
}
} // namespace

// Our layer matrix in place of Box2D's category bits, the one-way platforms, and the relative
// velocity of each contact at its first touch.
class PhysicsWorld2D::Callbacks final : public b2ContactFilter, public b2ContactListener {
public:
    explicit Callbacks(PhysicsWorld2D& world) : _world(world) {}

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        FixtureInfo* a = FixtureInfo::Of(fixtureA);
        FixtureInfo* b = FixtureInfo::Of(fixtureB);
        if (!a || !b) return true;
        Collider2D* ca = a->collider;
        Collider2D* cb = b->collider;
        // Trigger overlaps are tracked by the world itself.
        if (ca == cb || ca->_isTrigger || cb->_isTrigger) return false;
        if (!_world.LayersCollide(ca->_layer, cb->_layer)) return false;
        return _world._ignoredPairs.empty() || !_world.IgnoredPair(ca->GetInstanceID(), cb->GetInstanceID());
    }

    void BeginContact(b2Contact* contact) override {
        b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocity();
        b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocity();
        _world._begins.push_back({contact, _world.ToUnits(vb - va)});
    }

    void EndContact(b2Contact* contact) override {
        auto& passing = _world._passing;
        passing.erase(std::remove(passing.begin(), passing.end(), contact), passing.end());
    }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        FixtureInfo* a = FixtureInfo::Of(contact->GetFixtureA());
        FixtureInfo* b = FixtureInfo::Of(contact->GetFixtureB());
        if (!a || !b) return;
        bool platformIsA = a->effector != nullptr;
        PlatformEffector2D* effector = platformIsA ? a->effector : b->effector;
        if (!effector || !effector->useOneWay) return;
        auto& passing = _world._passing;
        if (std::find(passing.begin(), passing.end(), contact) != passing.end()) {
            contact->SetEnabled(false);
            return;
        }
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        b2Vec2 normal = platformIsA ? manifold.normal : -manifold.normal; // platform towards the other
        const b2Body* platform = (platformIsA ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
        float angle = platform->GetAngle() + effector->rotationalOffset / kDegrees;
        b2Vec2 up{-std::sin(angle), std::cos(angle)};
        float halfArc = std::clamp(effector->surfaceArc, 0.0f, 360.0f) * 0.5f / kDegrees;
        // A contact square to the surface (a side) passes too.
        if (b2Dot(normal, up) <= std::cos(halfArc) + 1e-3f) {
            passing.push_back(contact);
            contact->SetEnabled(false);
        }
    }

private:
    PhysicsWorld2D& _world;
};

PhysicsWorld2D::PhysicsWorld2D(Runtime& runtime) : _runtime(runtime), _world(b2Vec2_zero) {
    _unitsPerMetre = runtime.project.physicsScale;
    _collides = runtime.project.collides;
    _callbacks = std::make_unique<Callbacks>(*this);
    _world.SetContactFilter(_callbacks.get());
    _world.SetContactListener(_callbacks.get());
    SetGravity(runtime.project.gravity);
    _stepDt = runtime.project.fixedTimestep;
    for (const TypeInfo* type : {runtime.types.Of<Rigidbody2D>(), runtime.types.Of<BoxCollider2D>(),
                                 runtime.types.Of<CircleCollider2D>(), runtime.types.Of<CapsuleCollider2D>(),
                                 runtime.types.Of<PolygonCollider2D>(), runtime.types.Of<EdgeCollider2D>(),
                                 runtime.types.Of<TilemapCollider2D>(), runtime.types.Of<PlatformEffector2D>()}) {
        if (type) _ownTypes.push_back(type);
    }
}

PhysicsWorld2D::~PhysicsWorld2D() {
    for (Collider2D* collider : _colliders) {
        collider->_world = nullptr;
        collider->_fixtures.clear();
        collider->_body = collider->_ownBody = nullptr;
        collider->_rigidbody = nullptr;
    }
    for (Rigidbody2D* body : _bodies) {
        body->_world = nullptr;
        body->_body = nullptr;
    }
    _world.SetContactListener(nullptr);
    _world.SetContactFilter(nullptr);
}

PhysicsWorld2D* PhysicsWorld2D::Of(Runtime& runtime) { return runtime.GetModule<PhysicsWorld2D>(); }

PhysicsWorld2D* PhysicsWorld2D::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? Of(*runtime) : nullptr;
}

void PhysicsWorld2D::SetGravity(Vector2 gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
        Log::Error("Physics gravity must be finite numbers");
        return;
    }
    _gravity = gravity;
    _world.SetGravity(ToMetres(gravity));
}

bool PhysicsWorld2D::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return !LayersCollide(a, b);
}

void PhysicsWorld2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("IgnoreLayerCollision: layers must be 0 to 31, not " + std::to_string(a) + " and " +
                   std::to_string(b));
        return;
    }
    for (auto [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
        if (ignore)
            _collides[x] &= ~(1u << y);
        else
            _collides[x] |= 1u << y;
    }
    _refilterAll = true;
}

bool PhysicsWorld2D::IgnoredPair(std::uint64_t a, std::uint64_t b) const {
    std::pair key{std::min(a, b), std::max(a, b)};
    return std::binary_search(_ignoredPairs.begin(), _ignoredPairs.end(), key);
}

void PhysicsWorld2D::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    std::uint64_t ia = a.GetInstanceID(), ib = b.GetInstanceID();
    std::pair key{std::min(ia, ib), std::max(ia, ib)};
    auto at = std::lower_bound(_ignoredPairs.begin(), _ignoredPairs.end(), key);
    bool present = at != _ignoredPairs.end() && *at == key;
    if (ignore && !present) _ignoredPairs.insert(at, key);
    if (!ignore && present) _ignoredPairs.erase(at);
    for (const Collider2D* c : {&a, &b}) {
        for (const FixtureInfo& info : c->_fixtures) {
            if (info.fixture) info.fixture->Refilter();
        }
    }
}

bool PhysicsWorld2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
    return IgnoredPair(a.GetInstanceID(), b.GetInstanceID());
}

// Registration --------------------------------------------------------------------------------

void PhysicsWorld2D::AddBody(Rigidbody2D& rb) {
    if (rb._body) return;
    Transform& t = rb.transform();
    Vector3 p = t.position();
    float angle = t.eulerAngles().z;
    if (!Finite(p) || !std::isfinite(angle)) {
        rb.Refuse("its position is not a finite number; the body starts at the origin");
        p = {};
        angle = 0.0f;
    }
    b2BodyDef def;
    def.position = ToMetres({p.x, p.y});
    def.angle = angle / kDegrees;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
    rb._body = _world.CreateBody(&def);
    rb._world = this;
    rb._syncedVersion = t.version();
    rb._writtenAngle = angle;
    rb._writtenPosition = {p.x, p.y};
    rb._frozenPosition = {p.x, p.y};
    rb.ApplySettings();
    rb._body->SetLinearVelocity(ToMetres(rb._velocity));
    rb._body->SetAngularVelocity(rb._angularVelocity / kDegrees);
    if (rb._sleepMode == RigidbodySleepMode2D::StartAsleep) rb._body->SetAwake(false);
    _bodies.push_back(&rb);
    _attachmentsDirty = true;
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rb) {
    if (!rb._body) return;
    rb._velocity = ToUnits(rb._body->GetLinearVelocity());
    rb._angularVelocity = rb._body->GetAngularVelocity() * kDegrees;
    for (Collider2D* c : _colliders) {
        if (c->_body == rb._body) {
            PurgePairs(*c);
            Detach(*c);
            MarkDirty(*c);
        }
    }
    _massDirty.erase(std::remove(_massDirty.begin(), _massDirty.end(), rb._body), _massDirty.end());
    _world.DestroyBody(rb._body);
    rb._body = nullptr;
    rb._world = nullptr;
    _bodies.erase(std::remove(_bodies.begin(), _bodies.end(), &rb), _bodies.end());
    _attachmentsDirty = true;
}

void PhysicsWorld2D::AddCollider(Collider2D& c) {
    if (c._world) return;
    c._world = this;
    c._attachDirty = true;
    c._shapeDirty = true;
    c._layer = c.gameObject().layer();
    _colliders.push_back(&c);
    MarkDirty(c);
}

void PhysicsWorld2D::RemoveCollider(Collider2D& c) {
    if (c._world != this) return;
    PurgePairs(c);
    Detach(c);
    _colliders.erase(std::remove(_colliders.begin(), _colliders.end(), &c), _colliders.end());
    if (c._queued) _dirty.erase(std::remove(_dirty.begin(), _dirty.end(), &c), _dirty.end());
    c._queued = false;
    c._world = nullptr;
}

void PhysicsWorld2D::MarkDirty(Collider2D& c) {
    if (c._queued || c._world != this) return;
    c._queued = true;
    _dirty.push_back(&c);
}

void PhysicsWorld2D::ApplyMaterial(Collider2D& c) {
    float friction = c.friction(), bounciness = c.bounciness();
    for (FixtureInfo& info : c._fixtures) {
        if (!info.fixture) continue;
        info.fixture->SetFriction(friction);
        info.fixture->SetRestitution(bounciness);
    }
    if (!c._body) return;
    // Contacts already touching take the new material too.
    for (b2ContactEdge* edge = c._body->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        FixtureInfo* a = FixtureInfo::Of(contact->GetFixtureA());
        FixtureInfo* b = FixtureInfo::Of(contact->GetFixtureB());
        if ((a && a->collider == &c) || (b && b->collider == &c)) {
            contact->ResetFriction();
            contact->ResetRestitution();
        }
    }
}

// Building ------------------------------------------------------------------------------------

void PhysicsWorld2D::DestroyFixtures(Collider2D& c) {
    if (c._body) {
        for (FixtureInfo& info : c._fixtures) {
            if (info.fixture) c._body->DestroyFixture(info.fixture);
        }
        if (c._rigidbody && !c._fixtures.empty()) _massDirty.push_back(c._body);
    }
    c._fixtures.clear();
}

void PhysicsWorld2D::Detach(Collider2D& c) {
    DestroyFixtures(c);
    if (c._ownBody) _world.DestroyBody(c._ownBody);
    c._ownBody = nullptr;
    c._body = nullptr;
    c._rigidbody = nullptr;
    c._attachDirty = true;
    c._shapeDirty = true;
}

void PhysicsWorld2D::Attach(Collider2D& c) {
    c._attachDirty = false;
    Rigidbody2D* found = nullptr;
    for (Transform* t = &c.transform(); t; t = t->parent()) {
        Rigidbody2D* rb = t->gameObject().GetComponent<Rigidbody2D>();
        if (rb && rb->_body) {
            found = rb;
            break;
        }
    }
    if (found) {
        if (c._rigidbody == found && c._body == found->_body) return;
        Detach(c);
        c._attachDirty = false;
        c._rigidbody = found;
        c._body = found->_body;
        return;
    }
    if (c._ownBody) return;
    Detach(c);
    c._attachDirty = false;
    b2BodyDef def;
    def.type = b2_staticBody;
    c._ownBody = c._body = _world.CreateBody(&def);
}

void PhysicsWorld2D::ComputeAffine(const Collider2D& c, float out[6]) const {
    const Transform& t = c.transform();
    Vector3 o = t.position();
    Vector3 ex = t.TransformPoint({1, 0, 0}) - o;
    Vector3 ey = t.TransformPoint({0, 1, 0}) - o;
    Vector2 bp = ToUnits(c._body->GetPosition());
    float angle = c._body->GetAngle();
    float cs = std::cos(angle), sn = std::sin(angle);
    auto rotateBack = [&](float x, float y) { return Vector2{cs * x + sn * y, -sn * x + cs * y}; };
    Vector2 ax = rotateBack(ex.x, ex.y), ay = rotateBack(ey.x, ey.y), d = rotateBack(o.x - bp.x, o.y - bp.y);
    out[0] = ax.x;
    out[1] = ax.y;
    out[2] = ay.x;
    out[3] = ay.y;
    out[4] = d.x;
    out[5] = d.y;
}

void PhysicsWorld2D::Rebuild(Collider2D& c) {
    c._shapeDirty = false;
    if (!c._body) return;
    Transform& t = c.transform();
    if (c._ownBody) {
        Vector3 p = t.position();
        float angle = t.eulerAngles().z;
        if (Finite(p) && std::isfinite(angle))
            c._ownBody->SetTransform(ToMetres({p.x, p.y}), angle / kDegrees);
        else
            c.Refuse("its position is not a finite number; the collider stays where it was");
    }
    ComputeAffine(c, c._affine);
    c._syncedVersion = t.version();
    DestroyFixtures(c);
    for (float v : c._affine) {
        if (!std::isfinite(v)) {
            c.Refuse("its transform is not finite; the collider has no shape");
            return;
        }
    }
    ShapeBuilder& builder = Builder();
    builder.Collect(c, c._affine, _unitsPerMetre);
    PlatformEffector2D* effector = nullptr;
    if (c._usedByEffector) {
        effector = c.gameObject().GetComponent<PlatformEffector2D>();
        if (effector && !effector->isActiveAndEnabled()) effector = nullptr;
    }
    b2FixtureDef def;
    def.friction = c.friction();
    def.restitution = c.bounciness();
    def.restitutionThreshold = 1.0f / _unitsPerMetre; // one game unit per second
    def.density = c._density * _unitsPerMetre * _unitsPerMetre;
    def.isSensor = c._isTrigger;
    for (FixtureInfo& info : c._fixtures) info.effector = effector;
    builder.Create(c, *c._body, def);
    if (c._rigidbody) _massDirty.push_back(c._body);
}

void PhysicsWorld2D::FlushCollider(Collider2D& c, bool checkTransform) {
    if (c._attachDirty) Attach(c);
    if (checkTransform && !c._shapeDirty && c._body) {
        Transform& t = c.transform();
        std::uint64_t version = t.version();
        if (version != c._syncedVersion) {
            c._syncedVersion = version;
            if (c._ownBody) {
                Vector3 p = t.position();
                float angle = t.eulerAngles().z;
                if (Finite(p) && std::isfinite(angle)) {
                    c._ownBody->SetTransform(ToMetres({p.x, p.y}), angle / kDegrees);
                } else {
                    c.Refuse("its position is not a finite number; the collider stays where it was");
                }
            }
            float affine[6];
            ComputeAffine(c, affine);
            for (int i = 0; i < 6; ++i) {
                if (!(std::fabs(affine[i] - c._affine[i]) <= 1e-5f * (1.0f + std::fabs(c._affine[i])))) {
                    c._shapeDirty = true;
                    break;
                }
            }
        }
    }
    int layer = c.gameObject().layer();
    if (layer != c._layer) {
        c._layer = layer;
        for (FixtureInfo& info : c._fixtures) {
            if (info.fixture) info.fixture->Refilter();
        }
    }
    if (c._shapeDirty) Rebuild(c);
}

void PhysicsWorld2D::RefilterAll() {
    _refilterAll = false;
    for (Collider2D* c : _colliders) {
        for (FixtureInfo& info : c->_fixtures) {
            if (info.fixture) info.fixture->Refilter();
        }
    }
}

void PhysicsWorld2D::ApplyBodyMass(b2Body* body) {
    auto* rb = reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer);
    if (rb && rb->_body == body) rb->ApplyMass();
}

void PhysicsWorld2D::Flush() { Flush(false); }

void PhysicsWorld2D::Flush(bool checkTransforms) {
    if (_attachmentsDirty) {
        _attachmentsDirty = false;
        for (Collider2D* c : _colliders) {
            c->_attachDirty = true;
            MarkDirty(*c);
        }
    }
    for (std::size_t i = 0; i < _dirty.size(); ++i) {
        Collider2D* c = _dirty[i];
        c->_queued = false;
        FlushCollider(*c, checkTransforms);
    }
    _dirty.clear();
    if (_refilterAll) RefilterAll();
    if (!_massDirty.empty()) {
        std::sort(_massDirty.begin(), _massDirty.end());
        _massDirty.erase(std::unique(_massDirty.begin(), _massDirty.end()), _massDirty.end());
        for (b2Body* body : _massDirty) ApplyBodyMass(body);
        _massDirty.clear();
    }
}

void PhysicsWorld2D::SyncBodies() {
    for (Rigidbody2D* rb : _bodies) {
        Transform& t = rb->transform();
        std::uint64_t version = t.version();
        if (version == rb->_syncedVersion) continue;
        Vector3 p = t.position();
        float angle = t.eulerAngles().z;
        if (!Finite(p) || !std::isfinite(angle)) {
            rb->Refuse("its transform was given a position that is not a finite number; the body stays where it was");
            Vector2 back = ToUnits(rb->_body->GetPosition());
            t.SetPosition({back.x, back.y, std::isfinite(p.z) ? p.z : 0.0f});
            rb->_syncedVersion = t.version();
            continue;
        }
        rb->_syncedVersion = version;
        Vector2 target{p.x, p.y};
        bool moved = !(target == rb->_writtenPosition) || WrappedDifference(angle, rb->_writtenAngle) > 1e-4f;
        if (moved) {
            rb->_body->SetTransform(ToMetres(target), angle / kDegrees);
            if (rb->_body->GetType() != b2_staticBody) rb->_body->SetAwake(true);
        }
        rb->_writtenPosition = target;
        rb->_writtenAngle = angle;
        rb->_frozenPosition = target;
    }
}

// Stepping ------------------------------------------------------------------------------------

void PhysicsWorld2D::BeforeStep(float dt) {
    _begins.clear();
    for (Rigidbody2D* rb : _bodies) {
        b2Body* b = rb->_body;
        if (!b->IsEnabled() || b->GetType() == b2_staticBody) {
            rb->_hasMoveTarget = rb->_hasMoveRotation = false;
            continue;
        }
        if (rb->_hasMoveTarget) {
            rb->_savedVelocity = ToUnits(b->GetLinearVelocity());
            b->SetLinearVelocity((1.0f / dt) * (ToMetres(rb->_moveTarget) - b->GetPosition()));
            b->SetAwake(true);
        }
        if (rb->_hasMoveRotation) {
            rb->_savedAngularVelocity = b->GetAngularVelocity();
            b->SetAngularVelocity((rb->_moveRotation / kDegrees - b->GetAngle()) / dt);
            b->SetAwake(true);
        }
        bool freezeX = HasConstraint(rb->_constraints, RigidbodyConstraints2D::FreezePositionX);
        bool freezeY = HasConstraint(rb->_constraints, RigidbodyConstraints2D::FreezePositionY);
        if ((freezeX || freezeY) && b->GetType() == b2_dynamicBody) {
            b2Vec2 v = b->GetLinearVelocity();
            if (freezeX) v.x = 0.0f;
            if (freezeY) v.y = 0.0f;
            b->SetLinearVelocity(v);
            rb->_frozenPosition = ToUnits(b->GetPosition());
        }
    }
}

void PhysicsWorld2D::AfterStep() {
    for (Rigidbody2D* rb : _bodies) {
        b2Body* b = rb->_body;
        if (!b->IsEnabled() || b->GetType() == b2_staticBody) continue;
        if (rb->_hasMoveTarget) {
            b->SetLinearVelocity(ToMetres(rb->_savedVelocity));
            rb->_hasMoveTarget = false;
        }
        if (rb->_hasMoveRotation) {
            b->SetAngularVelocity(rb->_savedAngularVelocity);
            rb->_hasMoveRotation = false;
        }
        bool freezeX = HasConstraint(rb->_constraints, RigidbodyConstraints2D::FreezePositionX);
        bool freezeY = HasConstraint(rb->_constraints, RigidbodyConstraints2D::FreezePositionY);
        if ((freezeX || freezeY) && b->GetType() == b2_dynamicBody) {
            // Box2D has no axis locks: the frozen axis is put back after the solver moved it.
            b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
            b2Vec2 frozen = ToMetres(rb->_frozenPosition);
            if (freezeX) p.x = frozen.x, v.x = 0.0f;
            if (freezeY) p.y = frozen.y, v.y = 0.0f;
            b->SetTransform(p, b->GetAngle());
            b->SetLinearVelocity(v);
        }
        if (!b->IsAwake()) continue;
        Transform& t = rb->transform();
        Vector2 p = ToUnits(b->GetPosition());
        if (!(p == rb->_writtenPosition)) {
            t.SetPosition({p.x, p.y, t.position().z});
            rb->_writtenPosition = p;
        }
        float angle = b->GetAngle() * kDegrees;
        if (!b->IsFixedRotation() && WrappedDifference(angle, rb->_writtenAngle) > 1e-4f) {
            if (!t.parent() && t.localRotation().x == 0.0f && t.localRotation().y == 0.0f) {
                float half = 0.5f * b->GetAngle(); // a turn about z alone, the usual 2-D case
                t.SetLocalRotation({0.0f, 0.0f, std::sin(half), std::cos(half)});
            } else {
                Vector3 e = t.eulerAngles();
                t.SetRotation(Quaternion::Euler(e.x, e.y, angle));
            }
            rb->_writtenAngle = angle;
        }
    }
    // What we just wrote is what the bodies hold.
    for (Rigidbody2D* rb : _bodies) rb->_syncedVersion = rb->transform().version();
    for (Collider2D* c : _colliders) {
        if (c->_body && !c->_shapeDirty) c->_syncedVersion = c->transform().version();
    }
}

void PhysicsWorld2D::FixedStep(Runtime&, float dt) {
    if (!(dt > 0.0f)) return;
    _stepDt = dt;
    SyncBodies();
    for (Collider2D* c : _colliders) {
        std::uint64_t version = c->transform().version();
        if (version != c->_syncedVersion) {
            // Moved by the game: it may have changed parents, unless it sits on its body's own object.
            if (!c->_rigidbody || &c->_rigidbody->gameObject() != &c->gameObject()) c->_attachDirty = true;
            MarkDirty(*c);
        } else if (c->gameObject().layer() != c->_layer) {
            MarkDirty(*c);
        }
    }
    Flush(true);
    Flush(false); // whatever the first pass queued
    BeforeStep(dt);
    _world.Step(dt, velocityIterations, positionIterations);
    ++_stepCount;
    AfterStep();
    CollectPairs();
    DiffPairs();
    Deliver();
    Headroom(_raw);
    Headroom(_pairs);
    Headroom(_current);
    Headroom(_points);
    Headroom(_nextPoints);
    Headroom(_events);
    Headroom(_begins);
    Headroom(_candidates);
    Headroom(_matches);
    Headroom(_receivers);
    Headroom(_flipped);
}

void AddPhysicsModule(Runtime& runtime) { runtime.AddModule(std::make_unique<PhysicsWorld2D>(runtime)); }

} // namespace engine
