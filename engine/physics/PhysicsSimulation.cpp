/*
 * Keeps a Box2D world in step with the game's components: each body or collider that joins gets a
 * record, and changes are queued until a flush attaches colliders, rebuilds shapes and recomputes
 * masses. A fixed step pulls transforms the game moved into the bodies, flushes, runs Box2D,
 * writes the results back to the transforms, and then works out and delivers contact events.
 * Transform versions tell the game's moves from the simulation's own writes. Positions and
 * velocities in records are in game units and those in the world in metres; angles are degrees in
 * records and radians in Box2D.
 */
#include "engine/physics/PhysicsSimulation.h"

#include "engine/Runtime.h"
#include "engine/log/Assert.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/FixtureInfo.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PlatformEffector2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuilder.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/reflection/TypeInfo.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Degrees per radian: dividing by it turns degrees into radians (90 becomes about 1.5708),
// multiplying goes the other way.
constexpr float kDegrees = 57.29577951308232f;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The shortest turn between two angles in degrees, from 0 to 180. For 359 and 1 the remainder 358
// becomes -2, so the result is 2; 270 and -90 count as the same heading.
float WrappedDifference(float a, float b) {
    float d = std::fmod(a - b, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return std::fabs(d);
}

// Grows a buffer ahead of need, so that a step that sets a new peak does not allocate mid-run.
template <class V> void Headroom(V& buffer) {
    // Doubles the room once a buffer is more than three quarters full: with room for 16, 12
    // elements leave it alone and 13 reserve 32. An empty buffer with no room stays unallocated.
    if (buffer.size() * 4 > buffer.capacity() * 3) buffer.reserve(std::max<std::size_t>(buffer.capacity() * 2, 16));
}

// One builder per thread, reused by each Rebuild. It carries state from Collect through tooLarge
// to Create, so two rebuilds on one thread must not interleave.
ShapeBuilder& Builder() {
    static thread_local ShapeBuilder builder;
    return builder;
}
} // namespace

// Our layer matrix in place of Box2D's category bits, the one-way platforms, the relative
// velocity of each contact at its first touch, and the solid contacts that began or ended.
class PhysicsSimulation::Callbacks final : public b2ContactFilter, public b2ContactListener {
public:
    explicit Callbacks(PhysicsSimulation& world) : _world(world) {}

    // Box2D asks this when two fixtures come near each other and again after a Refilter, so the
    // answer must depend only on state whose changes cause a refilter: the layers, the layer
    // matrix and the ignored pairs. Fixtures of the same collider are refused, and a fixture
    // without info collides with everything.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        FixtureInfo* a = FixtureInfo::Of(fixtureA);
        FixtureInfo* b = FixtureInfo::Of(fixtureB);
        if (!a || !b) return true;
        ColliderRecord* ra = a->record;
        ColliderRecord* rb = b->record;
        if (ra == rb) return false;
        if (!_world.LayersCollide(ra->layer, rb->layer)) return false;
        // The empty test spares the two ID lookups and the binary search in the common case of no
        // ignored pairs.
        if (!_world._ignoredPairs.empty() &&
            _world.IgnoredPair(ra->collider->GetInstanceID(), rb->collider->GetInstanceID()))
            return false;
        // A trigger's contacts are kept as candidates: the overlap itself is tested by the world.
        if (ra->collider->isTrigger()) _world.Watch(*ra);
        if (rb->collider->isTrigger()) _world.Watch(*rb);
        return true;
    }

    // The velocity of B relative to A is read here because the solver has yet to answer this
    // contact; after the step the bodies would already show the bounce or the stop. Sensor
    // contacts carry no impact and are left out.
    void BeginContact(b2Contact* contact) override {
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) return;
        b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocity();
        b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocity();
        _world._begins.push_back({contact, _world.ToUnits(vb - va)});
        _world.SolidContactChanged(contact, true);
    }

    void EndContact(b2Contact* contact) override {
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) return;
        // Box2D may reuse the memory of an ended contact, so a pointer left in the list could let
        // an unrelated new contact pass through a platform.
        auto& passing = _world._passing;
        passing.erase(std::remove(passing.begin(), passing.end(), contact), passing.end());
        _world.SolidContactChanged(contact, false);
    }

    // Runs for a touching solid contact before it is solved, and decides whether a one-way
    // platform holds it or lets it through. If both fixtures have an effector, the one on A
    // decides.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        FixtureInfo* a = FixtureInfo::Of(contact->GetFixtureA());
        FixtureInfo* b = FixtureInfo::Of(contact->GetFixtureB());
        if (!a || !b) return;
        bool platformIsA = a->effector != nullptr;
        PlatformEffector2D* effector = platformIsA ? a->effector : b->effector;
        if (!effector) return;
        // Whether it is let through is decided anew at each step: the pair is looked at again.
        _world.SolidContactChanged(contact, false);
        if (!effector->useOneWay) return;
        auto& passing = _world._passing;
        // Once let through, a contact stays so until EndContact removes it; otherwise a body
        // halfway through a platform could be caught by it. Box2D enables contacts again at each
        // step, so it has to be disabled each time.
        if (std::find(passing.begin(), passing.end(), contact) != passing.end()) {
            contact->SetEnabled(false);
            return;
        }
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's world normal points from A to B, so it is turned round when the platform is B.
        b2Vec2 normal = platformIsA ? manifold.normal : -manifold.normal; // platform towards the other
        const b2Body* platform = (platformIsA ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
        float angle = platform->GetAngle() + effector->rotationalOffset / kDegrees;
        // The platform's own up direction, its y axis turned by the body's angle plus the
        // effector's offset. At angle 0 it is (0, 1), at 90 degrees (-1, 0).
        b2Vec2 up{-std::sin(angle), std::cos(angle)};
        // Half the arc on each side of up holds bodies. With an arc of 180 the cosine of the half
        // is 0: a landing from above has a dot product of 1 and is held, while a side hit gives 0,
        // is not above the small margin and passes.
        float halfArc = std::clamp(effector->surfaceArc, 0.0f, 360.0f) * 0.5f / kDegrees;
        // A contact square to the surface (a side) passes too.
        if (b2Dot(normal, up) <= std::cos(halfArc) + 1e-3f) {
            passing.push_back(contact);
            contact->SetEnabled(false);
        }
    }

private:
    PhysicsSimulation& _world;
};

// Only logs, as in "Rigidbody2D on 'Crate': ..."; the caller picks the value to go on with. The
// fallback name serves a component that has no type information.
void RefusePhysicsValue(const Component& component, const char* fallbackType, const std::string& what) {
    std::string type = component.type() ? component.type()->name : std::string(fallbackType);
    Log::Error(type + " on '" + component.gameObject().name() + "': " + what);
}

PhysicsSimulation::PhysicsSimulation(Runtime& runtime, PhysicsWorld2D& owner)
    : _runtime(runtime), _owner(owner), _world(b2Vec2_zero) {
    // The scale is set before anything is converted, since SetGravity below already hands the
    // world a value in metres.
    _unitsPerMetre = runtime.project.physicsScale;
    _collides = runtime.project.collides;
    _callbacks = std::make_unique<Callbacks>(*this);
    _world.SetContactFilter(_callbacks.get());
    _world.SetContactListener(_callbacks.get());
    SetGravity(runtime.project.gravity);
    // Holds the project's timestep until the first FixedStep replaces it with the one it was
    // given.
    _stepDt = runtime.project.fixedTimestep;
    for (const TypeInfo* type : {runtime.types.Of<Rigidbody2D>(), runtime.types.Of<BoxCollider2D>(),
                                 runtime.types.Of<CircleCollider2D>(), runtime.types.Of<CapsuleCollider2D>(),
                                 runtime.types.Of<PolygonCollider2D>(), runtime.types.Of<EdgeCollider2D>(),
                                 runtime.types.Of<TilemapCollider2D>(), runtime.types.Of<PlatformEffector2D>()}) {
        if (type) _ownTypes.push_back(type);
    }
}

PhysicsSimulation::~PhysicsSimulation() {
    // The components outlive the world here: they are told their records are gone.
    for (auto& c : _colliders) *c->slot = nullptr;
    for (auto& rb : _bodies) *rb->slot = nullptr;
    // The world keeps plain pointers to the callbacks, so they are taken out before the members
    // are destroyed.
    _world.SetContactListener(nullptr);
    _world.SetContactFilter(nullptr);
}

// Null when the runtime has no physics module or the module holds no simulation, so callers have
// to check.
PhysicsSimulation* PhysicsSimulation::Of(Runtime& runtime) {
    PhysicsWorld2D* world = runtime.GetModule<PhysicsWorld2D>();
    return world ? Of(*world) : nullptr;
}

PhysicsSimulation* PhysicsSimulation::Of(PhysicsWorld2D& world) { return world._simulation.get(); }

// A non-finite gravity is refused and the previous one stays. The member keeps game units for
// reading back, the world gets metres.
void PhysicsSimulation::SetGravity(Vector2 gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
        Log::Error("Physics gravity must be finite numbers");
        return;
    }
    _gravity = gravity;
    _world.SetGravity(ToMetres(gravity));
}

// Layers outside 0 to 31 read as not ignored, without an error, unlike the setter.
bool PhysicsSimulation::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return !LayersCollide(a, b);
}

void PhysicsSimulation::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("IgnoreLayerCollision: layers must be 0 to 31, not " + std::to_string(a) + " and " +
                   std::to_string(b));
        return;
    }
    // The matrix is kept symmetric, so ShouldCollide may ask in either order: ignoring 3 and 5
    // clears bit 5 of row 3 and bit 3 of row 5.
    for (auto [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
        if (ignore)
            _collides[x] &= ~(1u << y);
        else
            _collides[x] |= 1u << y;
    }
    // Contacts already made were accepted under the old matrix. The next flush has them asked
    // again, once, however many layer pairs change before it.
    _refilterAll = true;
}

bool PhysicsSimulation::IgnoredPair(std::uint64_t a, std::uint64_t b) const {
    // The smaller ID comes first, so (7, 3) and (3, 7) find the same entry. The search relies on
    // the list being sorted, which IgnoreCollision keeps.
    std::pair key{std::min(a, b), std::max(a, b)};
    return std::binary_search(_ignoredPairs.begin(), _ignoredPairs.end(), key);
}

// Pairs are stored by instance ID, so they can be set before either collider has a record. Setting
// the same state twice leaves the list as it is.
void PhysicsSimulation::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    std::uint64_t ia = a.GetInstanceID(), ib = b.GetInstanceID();
    std::pair key{std::min(ia, ib), std::max(ia, ib)};
    // The place found by the search is also where a new key belongs, so inserting there keeps the
    // order that IgnoredPair needs.
    auto at = std::lower_bound(_ignoredPairs.begin(), _ignoredPairs.end(), key);
    bool present = at != _ignoredPairs.end() && *at == key;
    if (ignore && !present) _ignoredPairs.insert(at, key);
    if (!ignore && present) _ignoredPairs.erase(at);
    for (const Collider2D* c : {&a, &b}) {
        if (ColliderRecord* record = Find(*c)) Refilter(*record);
    }
}

bool PhysicsSimulation::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
    return IgnoredPair(a.GetInstanceID(), b.GetInstanceID());
}

// Records -------------------------------------------------------------------------------------

namespace {
// Binary search in an index sorted by component address; null when the component has no record.
template <class K, class R> R* FindIn(const std::vector<std::pair<const K*, R*>>& index, const K* key) {
    auto at = std::lower_bound(index.begin(), index.end(), key,
                               [](const std::pair<const K*, R*>& entry, const K* k) { return entry.first < k; });
    return at != index.end() && at->first == key ? at->second : nullptr;
}

// Inserts without looking for an existing key. AddBody and AddCollider return early when the slot
// is filled, which keeps each component in the index once.
template <class K, class R> void IndexAdd(std::vector<std::pair<const K*, R*>>& index, const K* key, R* record) {
    auto at = std::lower_bound(index.begin(), index.end(), key,
                               [](const std::pair<const K*, R*>& entry, const K* k) { return entry.first < k; });
    index.insert(at, {key, record});
}

template <class K, class R> void IndexRemove(std::vector<std::pair<const K*, R*>>& index, const K* key) {
    auto at = std::lower_bound(index.begin(), index.end(), key,
                               [](const std::pair<const K*, R*>& entry, const K* k) { return entry.first < k; });
    if (at != index.end() && at->first == key) index.erase(at);
}

// Room in the spares for every record there is, made when a record is new (which allocates anyway), so
// that records leaving the world, however many at once, never grow the spares.
template <class R>
void KeepRoomForAll(const std::vector<std::unique_ptr<R>>& list, std::vector<std::unique_ptr<R>>& spares) {
    // With 3 records joined and 2 spare, the spares get room for at least 5, enough if all of them
    // left. Growing to at least double avoids a reallocation for each new record.
    std::size_t all = list.size() + spares.size();
    if (spares.capacity() < all) spares.reserve(std::max(all, 2 * spares.capacity()));
}

// Moves the record out of the joined list into the spares.
template <class R> void Retire(std::vector<std::unique_ptr<R>>& list, std::vector<std::unique_ptr<R>>& spares, R* r) {
    // The record itself does not move, only its ownership, so a reference to it stays valid after
    // this call until the spare is taken again. A record that is not in the list is left alone.
    auto at = std::find_if(list.begin(), list.end(), [r](const std::unique_ptr<R>& p) { return p.get() == r; });
    if (at == list.end()) return;
    spares.push_back(std::move(*at));
    list.erase(at);
}
} // namespace

ColliderRecord* PhysicsSimulation::Find(const Collider2D& collider) const { return FindIn(_colliderIndex, &collider); }

BodyRecord* PhysicsSimulation::Find(const Rigidbody2D& body) const { return FindIn(_bodyIndex, &body); }

// A spare comes back with its old contents; AddBody and AddCollider reset it before use.
template <class R> std::unique_ptr<R> PhysicsSimulation::TakeSpare(std::vector<std::unique_ptr<R>>& spares) {
    if (spares.empty()) return std::make_unique<R>();
    std::unique_ptr<R> r = std::move(spares.back());
    spares.pop_back();
    return r;
}

// Registration --------------------------------------------------------------------------------

b2BodyType PhysicsSimulation::BodyTypeOf(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    case RigidbodyType2D::Dynamic:
        break;
    }
    // Dynamic, and also what a value outside the enumeration gets.
    return b2_dynamicBody;
}

// Creates the Box2D body at the transform's place and links record, component and body to each
// other. The body has Box2D's default static type until ApplySettings gives it its own.
void PhysicsSimulation::AddBody(Rigidbody2D& component, BodyRecord*& slot) {
    ENGINE_ASSERT(!component.destructionRequested(), "a body whose destruction was requested joined the physics world");
    // A filled slot means the component has already joined, so a second call does nothing.
    if (slot) return;
    Transform& t = component.transform();
    Vector3 p = t.position();
    float angle = t.eulerAngles().z;
    if (!Finite(p) || !std::isfinite(angle)) {
        RefusePhysicsValue(component, "Rigidbody2D",
                           "its position is not a finite number; the body starts at the origin");
        p = {};
        angle = 0.0f;
    }
    std::unique_ptr<BodyRecord> owned = TakeSpare(_spareBodies);
    BodyRecord& rb = *owned;
    // Clears what the previous owner of a spare record left, such as a pending move target.
    rb = BodyRecord{};
    rb.rigidbody = &component;
    rb.simulation = this;
    rb.slot = &slot;
    b2BodyDef def;
    def.position = ToMetres({p.x, p.y});
    def.angle = angle / kDegrees;
    // The body points back to its record, which ApplyBodyMass reads. The address holds because the
    // list owns records through pointers and may reallocate freely.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
    rb.body = _world.CreateBody(&def);
    // With the version taken now, SyncBody leaves the body alone until the transform changes
    // again.
    rb.syncedVersion = t.version();
    rb.writtenAngle = angle;
    rb.writtenPosition = {p.x, p.y};
    rb.frozenPosition = {p.x, p.y};
    slot = &rb;
    IndexAdd(_bodyIndex, static_cast<const Rigidbody2D*>(&component), &rb);
    _bodies.push_back(std::move(owned));
    KeepRoomForAll(_bodies, _spareBodies);
    // The new body may be a nearer ancestor for colliders that already joined, so the next flush
    // looks up the attachment of each one again.
    _attachmentsDirty = true;
}

// The mass comes last because Box2D recomputes it from the fixtures when the type or the fixed
// rotation changes, which would undo a mass set earlier. Negative damping is raised to 0.
void PhysicsSimulation::ApplySettings(BodyRecord& rb) {
    const Rigidbody2D& c = *rb.rigidbody;
    b2Body* body = rb.body;
    body->SetType(BodyTypeOf(c.bodyType()));
    body->SetGravityScale(c.gravityScale());
    body->SetLinearDamping(std::max(c.drag(), 0.0f));
    body->SetAngularDamping(std::max(c.angularDrag(), 0.0f));
    body->SetFixedRotation(c.freezeRotation());
    body->SetBullet(c.collisionDetectionMode() == CollisionDetectionMode2D::Continuous);
    body->SetSleepingAllowed(c.sleepMode() != RigidbodySleepMode2D::NeverSleep);
    body->SetEnabled(c.simulated() && c.enabled());
    ApplyMass(rb);
}

// Only dynamic bodies have a mass to set. Box2D first derives mass, centre and inertia from the
// fixtures' densities, and with automatic mass that is the result.
void PhysicsSimulation::ApplyMass(BodyRecord& rb) {
    b2Body* body = rb.body;
    if (!body || body->GetType() != b2_dynamicBody) return;
    body->ResetMassData();
    if (rb.rigidbody->useAutoMass()) return;
    b2MassData data;
    body->GetMassData(&data);
    float mass = rb.rigidbody->mass();
    // The inertia scales with the mass so that the shape's distribution is kept: fixtures giving
    // mass 2 and inertia 4 become inertia 12 for a mass of 6. Without mass from fixtures there is
    // no ratio, and the inertia stays.
    if (data.mass > 0.0f) data.I *= mass / data.mass;
    data.mass = mass;
    body->SetMassData(&data);
}

void PhysicsSimulation::RemoveBody(BodyRecord& rb) {
    b2Body* body = rb.body;
    // Colliders let go before the body is destroyed, because Box2D destroys its fixtures with it
    // and the records would keep dangling pointers. They are queued so that the next flush
    // attaches them to another body up the hierarchy or to a static one of their own.
    for (auto& c : _colliders) {
        if (c->body == body) {
            PurgePairs(*c);
            Detach(*c);
            MarkDirty(*c);
        }
    }
    // Detach has just queued this body for a mass update, so it can only be taken out after the
    // loop and must be gone before the next flush.
    _massDirty.erase(std::remove(_massDirty.begin(), _massDirty.end(), body), _massDirty.end());
    _world.DestroyBody(body);
    *rb.slot = nullptr;
    IndexRemove(_bodyIndex, static_cast<const Rigidbody2D*>(rb.rigidbody));
    Retire(_bodies, _spareBodies, &rb);
    _attachmentsDirty = true;
}

// Only makes and queues the record. The fresh record has both dirty flags set, so the next flush
// attaches it and builds its shapes.
void PhysicsSimulation::AddCollider(Collider2D& component, ColliderRecord*& slot) {
    ENGINE_ASSERT(!component.destructionRequested(),
                  "a collider whose destruction was requested joined the physics world");
    if (slot) return;
    std::unique_ptr<ColliderRecord> owned = TakeSpare(_spareColliders);
    ColliderRecord& c = *owned;
    std::vector<FixtureInfo> fixtures = std::move(c.fixtures); // keeps its room
    c = ColliderRecord{};
    c.fixtures = std::move(fixtures);
    c.fixtures.clear();
    c.collider = &component;
    c.simulation = this;
    c.slot = &slot;
    c.layer = component.gameObject().layer();
    slot = &c;
    IndexAdd(_colliderIndex, static_cast<const Collider2D*>(&component), &c);
    _colliders.push_back(std::move(owned));
    KeepRoomForAll(_colliders, _spareColliders);
    MarkDirty(c);
}

// Takes the record out of each list that holds it by plain pointer before it goes to the spares;
// an entry left behind would later stand for whichever collider takes the record next. Pairs are
// ended first, while the fixtures still exist.
void PhysicsSimulation::RemoveCollider(ColliderRecord& c) {
    PurgePairs(c);
    if (c.watched) _watched.erase(std::remove(_watched.begin(), _watched.end(), &c), _watched.end());
    c.watched = false;
    Detach(c);
    if (c.queued) _dirty.erase(std::remove(_dirty.begin(), _dirty.end(), &c), _dirty.end());
    c.queued = false;
    *c.slot = nullptr;
    IndexRemove(_colliderIndex, static_cast<const Collider2D*>(c.collider));
    Retire(_colliders, _spareColliders, &c);
}

void PhysicsSimulation::MarkDirty(ColliderRecord& c) {
    // The flag mirrors membership in the queue, so a collider is in it at most once however often
    // it is marked.
    if (c.queued) return;
    c.queued = true;
    _dirty.push_back(&c);
}

void PhysicsSimulation::MarkShapeDirty(ColliderRecord& c) {
    c.shapeDirty = true;
    MarkDirty(c);
}

void PhysicsSimulation::ApplyMaterial(ColliderRecord& c) {
    float friction = c.collider->friction(), bounciness = c.collider->bounciness();
    for (FixtureInfo& info : c.fixtures) {
        if (!info.fixture) continue;
        info.fixture->SetFriction(friction);
        info.fixture->SetRestitution(bounciness);
    }
    if (!c.body) return;
    // Contacts already touching take the new material too.
    for (b2ContactEdge* edge = c.body->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        FixtureInfo* a = FixtureInfo::Of(contact->GetFixtureA());
        FixtureInfo* b = FixtureInfo::Of(contact->GetFixtureB());
        if ((a && a->record == &c) || (b && b->record == &c)) {
            contact->ResetFriction();
            contact->ResetRestitution();
        }
    }
}

// Colliders not attached yet have no rigidbody in their record and are passed over; they read
// their material when Rebuild makes their fixtures.
void PhysicsSimulation::ApplyBodyMaterial(const BodyRecord& rb) {
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        if (_colliders[i]->rigidbody == rb.rigidbody) ApplyMaterial(*_colliders[i]);
    }
}

Bounds2D PhysicsSimulation::Bounds(ColliderRecord& c) {
    // Queued changes are built first, so a collider that has just joined already has its shapes.
    Flush();
    // A collider without shapes gives an empty box at its object's position.
    if (c.fixtures.empty() || !c.body) {
        Vector3 p = c.collider->transform().position();
        return {Vector2{p.x, p.y}, {}};
    }
    b2AABB box;
    box.lowerBound.SetZero();
    box.upperBound.SetZero();
    bool first = true;
    const b2Transform& xf = c.body->GetTransform();
    for (const FixtureInfo& info : c.fixtures) {
        const b2Shape& shape = info.exact();
        for (int child = 0; child < info.childCount(); ++child) {
            b2AABB part;
            shape.ComputeAABB(&part, xf, child);
            // The first part replaces the zero box. Combining with it would stretch the bounds of
            // a far collider to the world's origin.
            if (first)
                box = part;
            else
                box.Combine(part);
            first = false;
        }
    }
    return Bounds2D::FromMinMax(ToUnits(box.lowerBound), ToUnits(box.upperBound));
}

bool PhysicsSimulation::OverlapPoint(ColliderRecord& c, Vector2 point) {
    Flush();
    b2Vec2 p = ToMetres(point);
    for (const FixtureInfo& info : c.fixtures) {
        // Chains are lines without an inside, so no point lies in them. Fixtures exist only while
        // there is a body, so an empty list returns false without reading it.
        if (info.kind != FixtureInfo::Kind::Chain && info.exact().TestPoint(c.body->GetTransform(), p)) return true;
    }
    return false;
}

// A body touches the collider as soon as one of the colliders attached to it does.
bool PhysicsSimulation::IsTouching(const Rigidbody2D& body, const Collider2D& collider) const {
    for (const auto& c : _colliders) {
        if (c->rigidbody == &body && IsTouching(*c->collider, collider)) return true;
    }
    return false;
}

// Building ------------------------------------------------------------------------------------

void PhysicsSimulation::DestroyFixtures(ColliderRecord& c) {
    if (c.body) {
        for (FixtureInfo& info : c.fixtures) {
            if (info.fixture) c.body->DestroyFixture(info.fixture);
        }
        // Losing fixtures changes the mass Box2D derives, so the body is queued; the flush then
        // sets a mass of its own again. Static bodies made for lone colliders have no mass to
        // update.
        if (c.rigidbody && !c.fixtures.empty()) _massDirty.push_back(c.body);
    }
    c.fixtures.clear();
}

void PhysicsSimulation::Detach(ColliderRecord& c) {
    // Goes first, since it needs the body and the rigidbody that are cleared below.
    DestroyFixtures(c);
    if (c.ownBody) _world.DestroyBody(c.ownBody);
    c.ownBody = nullptr;
    c.body = nullptr;
    c.rigidbody = nullptr;
    c.bodyRecord = nullptr;
    c.attachDirty = true;
    c.shapeDirty = true;
}

// Picks the nearest rigidbody with a record, from the collider's own object upwards; one that has
// not joined the world is passed over. If the choice is unchanged, the fixtures are kept.
void PhysicsSimulation::Attach(ColliderRecord& c) {
    c.attachDirty = false;
    BodyRecord* found = nullptr;
    for (Transform* t = &c.collider->transform(); t; t = t->parent()) {
        Rigidbody2D* rb = t->gameObject().GetComponent<Rigidbody2D>();
        BodyRecord* record = rb ? Find(*rb) : nullptr;
        if (record && record->body) {
            found = record;
            break;
        }
    }
    if (found) {
        if (c.rigidbody == found->rigidbody && c.body == found->body) return;
        Detach(c);
        // Detach has set the flag again. The shape flag it also set stays, so that FlushCollider
        // goes on to rebuild on the new body.
        c.attachDirty = false;
        ++_attachChanges;
        c.rigidbody = found->rigidbody;
        c.bodyRecord = found;
        c.body = found->body;
        return;
    }
    // A collider that already has its own static body keeps it; its position is brought up to date
    // by Rebuild or FlushCollider.
    if (c.ownBody) return;
    Detach(c);
    c.attachDirty = false;
    ++_attachChanges;
    b2BodyDef def;
    def.type = b2_staticBody;
    c.ownBody = c.body = _world.CreateBody(&def);
}

// Expresses the collider's axes and origin in the body's frame: two numbers for the x axis, two
// for the y axis, two for the offset. With the body at (10, 0) turned 90 degrees and the collider
// at (10, 2), the offset is (2, 0). Scale stays in the axes, so the result changes with scale but
// not when body and collider move together.
void PhysicsSimulation::ComputeAffine(const ColliderRecord& c, float out[6]) const {
    const Transform& t = c.collider->transform();
    Vector3 o = t.position();
    Vector3 ex = t.TransformPoint({1, 0, 0}) - o;
    Vector3 ey = t.TransformPoint({0, 1, 0}) - o;
    Vector2 bp = ToUnits(c.body->GetPosition());
    float angle = c.body->GetAngle();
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

// Makes the fixtures anew from the collider's settings and its place on the body. The body must be
// in position before ComputeAffine, which measures against it. When the shape is refused, the old
// fixtures are already gone and the collider stays in the world without any.
void PhysicsSimulation::Rebuild(ColliderRecord& c) {
    c.shapeDirty = false;
    if (!c.body) return;
    Collider2D& collider = *c.collider;
    Transform& t = collider.transform();
    // A body placed after its colliders were added has not moved yet: the shapes are built
    // against where it is going, not where it was made.
    if (c.bodyRecord) SyncBody(*c.bodyRecord);
    if (c.ownBody) {
        Vector3 p = t.position();
        float angle = t.eulerAngles().z;
        if (Finite(p) && std::isfinite(angle))
            c.ownBody->SetTransform(ToMetres({p.x, p.y}), angle / kDegrees);
        else
            RefusePhysicsValue(collider, "Collider2D",
                               "its position is not a finite number; the collider stays where it was");
    }
    ComputeAffine(c, c.affine);
    c.syncedVersion = t.version();
    DestroyFixtures(c);
    for (float v : c.affine) {
        if (!std::isfinite(v)) {
            RefusePhysicsValue(collider, "Collider2D", "its transform is not finite; the collider has no shape");
            return;
        }
    }
    ShapeBuilder& builder = Builder();
    builder.Collect(c, c.affine, _unitsPerMetre);
    if (builder.tooLarge()) {
        RefusePhysicsValue(collider, "Collider2D",
                           "its shape is larger than the physics can hold (over 1e+06 units after its object's "
                           "scale); the collider has no shape");
        return;
    }
    // Stays null, which makes the collider an ordinary solid, unless it asks for an effector and
    // an active, enabled one sits on the same object.
    PlatformEffector2D* effector = nullptr;
    if (collider.usedByEffector()) {
        effector = collider.gameObject().GetComponent<PlatformEffector2D>();
        if (effector && !effector->isActiveAndEnabled()) effector = nullptr;
    }
    b2FixtureDef def;
    def.friction = collider.friction();
    def.restitution = collider.bounciness();
    def.restitutionThreshold = 1.0f / _unitsPerMetre; // one game unit per second
    // Density is per square game unit, Box2D's per square metre. At 100 units per metre, 1 becomes
    // 10000, and a box of one square unit (0.0001 square metres) still weighs 1.
    def.density = collider.density() * _unitsPerMetre * _unitsPerMetre;
    def.isSensor = collider.isTrigger();
    for (FixtureInfo& info : c.fixtures) info.effector = effector;
    builder.Create(c, *c.body, def);
    // Box2D recomputed the mass from the densities while fixtures were added, so a mass set by
    // hand has to be applied again once the flush has built all colliders.
    if (c.rigidbody) _massDirty.push_back(c.body);
}

// Box2D then asks ShouldCollide again for the existing contacts and looks for new pairs, at the
// next step.
void PhysicsSimulation::Refilter(ColliderRecord& c) {
    for (FixtureInfo& info : c.fixtures) {
        if (info.fixture) info.fixture->Refilter();
    }
}

// Brings one collider up to date in a fixed order: attachment, then transform, then layer, then
// shape, since each of the first two may call for a rebuild. The transform check is skipped when a
// rebuild is due, because Rebuild measures everything itself.
void PhysicsSimulation::FlushCollider(ColliderRecord& c, bool checkTransform) {
    if (c.attachDirty) Attach(c);
    if (checkTransform && !c.shapeDirty && c.body) {
        Transform& t = c.collider->transform();
        std::uint64_t version = t.version();
        if (version != c.syncedVersion) {
            c.syncedVersion = version;
            if (c.ownBody) {
                Vector3 p = t.position();
                float angle = t.eulerAngles().z;
                if (Finite(p) && std::isfinite(angle)) {
                    c.ownBody->SetTransform(ToMetres({p.x, p.y}), angle / kDegrees);
                } else {
                    RefusePhysicsValue(*c.collider, "Collider2D",
                                       "its position is not a finite number; the collider stays where it was");
                }
            }
            float affine[6];
            ComputeAffine(c, affine);
            for (int i = 0; i < 6; ++i) {
                // The tolerance grows with the value: about 0.00001 near 0 and 0.001 near 100, so
                // rounding while a body turns causes no rebuild. The negated comparison makes a
                // NaN count as changed.
                if (!(std::fabs(affine[i] - c.affine[i]) <= 1e-5f * (1.0f + std::fabs(c.affine[i])))) {
                    c.shapeDirty = true;
                    break;
                }
            }
        }
    }
    int layer = c.collider->gameObject().layer();
    if (layer != c.layer) {
        // The record's layer is what ShouldCollide reads, so it is set before the contacts are
        // asked again.
        c.layer = layer;
        Refilter(c);
    }
    if (c.shapeDirty) Rebuild(c);
}

void PhysicsSimulation::RefilterAll() {
    _refilterAll = false;
    for (auto& c : _colliders) Refilter(*c);
}

void PhysicsSimulation::ApplyBodyMass(b2Body* body) {
    auto* rb = reinterpret_cast<BodyRecord*>(body->GetUserData().pointer);
    // Bodies made by Attach for lone colliders carry no record and are passed over.
    if (rb && rb->body == body) ApplyMass(*rb);
}

void PhysicsSimulation::Flush() { Flush(false); }

void PhysicsSimulation::Flush(bool checkTransforms) {
    // Building a collider asks for its body (friction, bounciness), which flushes: that inner call
    // returns at once, so the work stays one pass over the queue instead of one level per collider.
    if (_flushing) return;
    _flushing = true;
    // Resets the flag on any way out, an exception included; left set, it would turn all later
    // flushes into no-ops.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_flushing};
    // Runs before the queue so that all colliders are looked at again in this same pass.
    if (_attachmentsDirty) {
        _attachmentsDirty = false;
        for (auto& c : _colliders) {
            c->attachDirty = true;
            MarkDirty(*c);
        }
    }
    // By index, because work on one collider may queue more and reallocate the list. The queued
    // flag is cleared before the work, so a collider marked again during it gets another turn at
    // the end.
    for (std::size_t i = 0; i < _dirty.size(); ++i) {
        ColliderRecord* c = _dirty[i];
        c->queued = false;
        FlushCollider(*c, checkTransforms);
    }
    _dirty.clear();
    if (_refilterAll) RefilterAll();
    if (!_massDirty.empty()) {
        // Several colliders on one body queue it several times; sorting brings the repeats
        // together so that each body's mass is computed once, after all fixtures are in place.
        std::sort(_massDirty.begin(), _massDirty.end());
        _massDirty.erase(std::unique(_massDirty.begin(), _massDirty.end()), _massDirty.end());
        for (b2Body* body : _massDirty) ApplyBodyMass(body);
        _massDirty.clear();
    }
}

void PhysicsSimulation::SyncBodies() {
    for (auto& rb : _bodies) SyncBody(*rb);
}

// Moves the body to where the game put its transform. The version test passes over untouched
// transforms, and AfterStep stores the version after its own writes, so these do not come back as
// moves.
void PhysicsSimulation::SyncBody(BodyRecord& rb) {
    Transform& t = rb.rigidbody->transform();
    std::uint64_t version = t.version();
    if (version == rb.syncedVersion) return;
    Vector3 p = t.position();
    float angle = t.eulerAngles().z;
    if (!Finite(p) || !std::isfinite(angle)) {
        RefusePhysicsValue(
            *rb.rigidbody, "Rigidbody2D",
            "its transform was given a position that is not a finite number; the body stays where it was");
        // The transform takes the body's position back, keeping its z if that is finite. The
        // version is read after this write so that the correction is not taken for a move.
        Vector2 back = ToUnits(rb.body->GetPosition());
        t.SetPosition({back.x, back.y, std::isfinite(p.z) ? p.z : 0.0f});
        rb.syncedVersion = t.version();
        return;
    }
    rb.syncedVersion = version;
    Vector2 target{p.x, p.y};
    // Compared with the values last exchanged, because a version also changes for reasons that
    // leave the body in place, such as a new z. Setting the body's transform then would only
    // disturb it.
    bool moved = !(target == rb.writtenPosition) || WrappedDifference(angle, rb.writtenAngle) > 1e-4f;
    if (moved) {
        rb.body->SetTransform(ToMetres(target), angle / kDegrees);
        if (rb.body->GetType() != b2_staticBody) rb.body->SetAwake(true);
    }
    rb.writtenPosition = target;
    rb.writtenAngle = angle;
    rb.frozenPosition = target;
}

// Stepping ------------------------------------------------------------------------------------

void PhysicsSimulation::BeforeStep(float dt) {
    _begins.clear();
    _kinematic.clear();
    for (auto& rb : _bodies) {
        b2Body* b = rb->body;
        if (!b->IsEnabled() || b->GetType() == b2_staticBody) {
            rb->hasMoveTarget = rb->hasMoveRotation = false;
            continue;
        }
        if (b->GetType() == b2_kinematicBody) _kinematic.push_back(b);
        if (rb->hasMoveTarget) {
            rb->savedVelocity = ToUnits(b->GetLinearVelocity());
            // The speed that covers the distance in exactly one step: 2 metres in 0.02 seconds
            // gives 100 metres per second. Going by velocity lets the body push what lies in its
            // way, which setting its position would not.
            b->SetLinearVelocity((1.0f / dt) * (ToMetres(rb->moveTarget) - b->GetPosition()));
            b->SetAwake(true);
        }
        if (rb->hasMoveRotation) {
            rb->savedAngularVelocity = b->GetAngularVelocity();
            b->SetAngularVelocity((rb->moveRotation / kDegrees - b->GetAngle()) / dt);
            b->SetAwake(true);
        }
        RigidbodyConstraints2D constraints = rb->rigidbody->constraints();
        bool freezeX = HasConstraint(constraints, RigidbodyConstraints2D::FreezePositionX);
        bool freezeY = HasConstraint(constraints, RigidbodyConstraints2D::FreezePositionY);
        // Comes after the move velocities, so a frozen axis also cancels that part of a move. The
        // position before the step is kept for AfterStep to restore.
        if ((freezeX || freezeY) && b->GetType() == b2_dynamicBody) {
            b2Vec2 v = b->GetLinearVelocity();
            if (freezeX) v.x = 0.0f;
            if (freezeY) v.y = 0.0f;
            b->SetLinearVelocity(v);
            rb->frozenPosition = ToUnits(b->GetPosition());
        }
    }
}

void PhysicsSimulation::AfterStep() {
    for (auto& rb : _bodies) {
        b2Body* b = rb->body;
        if (!b->IsEnabled() || b->GetType() == b2_staticBody) continue;
        // The velocity from before the move returns, so a move leaves no speed behind. This
        // precedes the freeze below, which clears the frozen axis of the restored velocity as
        // well.
        if (rb->hasMoveTarget) {
            b->SetLinearVelocity(ToMetres(rb->savedVelocity));
            rb->hasMoveTarget = false;
        }
        if (rb->hasMoveRotation) {
            b->SetAngularVelocity(rb->savedAngularVelocity);
            rb->hasMoveRotation = false;
        }
        RigidbodyConstraints2D constraints = rb->rigidbody->constraints();
        bool freezeX = HasConstraint(constraints, RigidbodyConstraints2D::FreezePositionX);
        bool freezeY = HasConstraint(constraints, RigidbodyConstraints2D::FreezePositionY);
        if ((freezeX || freezeY) && b->GetType() == b2_dynamicBody) {
            // Box2D has no axis locks: the frozen axis is put back after the solver moved it.
            b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
            b2Vec2 frozen = ToMetres(rb->frozenPosition);
            if (freezeX) p.x = frozen.x, v.x = 0.0f;
            if (freezeY) p.y = frozen.y, v.y = 0.0f;
            b->SetTransform(p, b->GetAngle());
            b->SetLinearVelocity(v);
        }
        // A sleeping body has not moved, so its transform needs no write.
        if (!b->IsAwake()) continue;
        Transform& t = rb->rigidbody->transform();
        Vector2 p = ToUnits(b->GetPosition());
        // The z coordinate is the game's and is kept. Remembering what was written lets SyncBody
        // tell later whether the game moved the object.
        if (!(p == rb->writtenPosition)) {
            t.SetPosition({p.x, p.y, t.position().z});
            rb->writtenPosition = p;
        }
        float angle = b->GetAngle() * kDegrees;
        if (!b->IsFixedRotation() && WrappedDifference(angle, rb->writtenAngle) > 1e-4f) {
            // The short form holds only without a parent and without a tilt about x or y.
            // Otherwise the x and y angles are kept and only z is replaced.
            if (!t.parent() && t.localRotation().x == 0.0f && t.localRotation().y == 0.0f) {
                float half = 0.5f * b->GetAngle(); // a turn about z alone, the usual 2-D case
                t.SetLocalRotation({0.0f, 0.0f, std::sin(half), std::cos(half)});
            } else {
                Vector3 e = t.eulerAngles();
                t.SetRotation(Quaternion::Euler(e.x, e.y, angle));
            }
            rb->writtenAngle = angle;
        }
    }
    // What we just wrote is what the bodies hold.
    for (auto& rb : _bodies) rb->syncedVersion = rb->rigidbody->transform().version();
    // Colliders carried along by their bodies take the new version too, so the next step does not
    // queue them for nothing. One waiting for a rebuild is left out, as Rebuild stores the version
    // itself.
    for (auto& c : _colliders) {
        if (c->body && !c->shapeDirty) c->syncedVersion = c->collider->transform().version();
    }
}

// One whole step. The stepping flag stays set through delivery, so an event handler that calls
// this again trips the assertion. A dt of zero, below zero or NaN does nothing.
void PhysicsSimulation::FixedStep(float dt) {
    ENGINE_ASSERT(!_stepping, "a physics step was entered again from one of its own callbacks");
    if (!(dt > 0.0f)) return;
    _stepping = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_stepping};
    _stepDt = dt;
    // Bodies move first, because the flush below measures each collider against its body; the
    // other way round, an object moved as a whole would look like a collider shifted on its body.
    SyncBodies();
    for (auto& c : _colliders) {
        std::uint64_t version = c->collider->transform().version();
        if (version != c->syncedVersion) {
            // Moved by the game: it may have changed parents, unless it sits on its body's own object.
            if (!c->rigidbody || &c->rigidbody->gameObject() != &c->collider->gameObject()) c->attachDirty = true;
            MarkDirty(*c);
        } else if (c->collider->gameObject().layer() != c->layer) {
            MarkDirty(*c);
        }
    }
    Flush(true);
    Flush(false); // whatever the first pass queued
    BeforeStep(dt);
    _world.Step(dt, _owner.velocityIterations, _owner.positionIterations);
    ++_stepCount;
    AfterStep();
    // Runs after AfterStep, so that handlers called by Deliver see transforms at their new places.
    // Overlaps feed the pairs, and the pairs feed the events.
    CollectOverlaps();
    UpdatePairs();
    Deliver();
    // Colliders leaving between steps end their pairs at once: room for all of them ending.
    if (_pendingExits.capacity() < _pairs.size())
        _pendingExits.reserve(std::max(_pairs.size(), 2 * _pendingExits.capacity()));
    // The buffers are grown here, after delivery, so the room is ready before a later step needs
    // it.
    Headroom(_pairs);
    Headroom(_added);
    Headroom(_current);
    Headroom(_overlaps);
    Headroom(_watched);
    Headroom(_kinematic);
    Headroom(_pairContacts);
    Headroom(_points);
    Headroom(_nextPoints);
    Headroom(_events);
    Headroom(_begins);
    Headroom(_candidates);
    Headroom(_matches);
    Headroom(_receivers);
    Headroom(_flipped);
}

} // namespace engine
