#pragma once

#include "engine/object/Ref.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/RaycastHit2D.h"

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class TypeInfo;
class Collider2D;
class Rigidbody2D;
class Runtime;
class PhysicsWorld2D;

// What stands behind PhysicsWorld2D: a Box2D world in metres, the records of the bodies and
// colliders in it, our own layer matrix, the touching pairs kept from step to step (changed by what
// began or ended), and contact callbacks delivered after the step in the order of the colliders'
// creation. Only engine/physics uses it: the components join and leave through it, the world
// forwards to it.
class PhysicsSimulation final {
public:
    PhysicsSimulation(Runtime& runtime, PhysicsWorld2D& world);
    ~PhysicsSimulation();
    PhysicsSimulation(const PhysicsSimulation&) = delete;
    PhysicsSimulation& operator=(const PhysicsSimulation&) = delete;

    // The simulation of the runtime's physics world, or null when it has none.
    static PhysicsSimulation* Of(Runtime& runtime);
    static PhysicsSimulation* Of(PhysicsWorld2D& world);

    void FixedStep(float dt);

    float unitsPerMetre() const { return _unitsPerMetre; }
    Vector2 gravity() const { return _gravity; }
    void SetGravity(Vector2 gravity);
    b2World& box2d() { return _world; }

    bool GetIgnoreLayerCollision(int a, int b) const;
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool LayersCollide(int a, int b) const { return (_collides[a & 31] >> (b & 31)) & 1u; }
    void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore);
    bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;

    int Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask, std::span<RaycastHit2D> results);
    int BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance, LayerMask mask,
                std::span<RaycastHit2D> results);
    int CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, LayerMask mask,
                   std::span<RaycastHit2D> results);
    int OverlapBox(Vector2 point, Vector2 size, float angle, LayerMask mask, std::span<Ref<Collider2D>> results);
    int OverlapCircle(Vector2 point, float radius, LayerMask mask, std::span<Ref<Collider2D>> results);
    int OverlapPoint(Vector2 point, LayerMask mask, std::span<Ref<Collider2D>> results);
    int OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter, std::span<Ref<Collider2D>> results);
    int lastMatchCount() const { return _lastMatchCount; }

    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    bool IsTouchingLayers(const Collider2D& collider, LayerMask mask) const;
    bool IsTouchingLayers(const Rigidbody2D& body, LayerMask mask) const;
    bool IsTouching(const Rigidbody2D& body, const Collider2D& collider) const;

    void Flush();
    std::size_t bodyCount() const { return _bodies.size(); }
    std::size_t colliderCount() const { return _colliders.size(); }
    std::size_t simulatedBodyCount() const { return static_cast<std::size_t>(_world.GetBodyCount()); }

    // Joining and leaving, called by the components. The record is stored in `slot`, which the
    // simulation sets to null when the record goes (on leaving, or when the world is destroyed).
    void AddBody(Rigidbody2D& body, BodyRecord*& slot);
    void RemoveBody(BodyRecord& body);
    void AddCollider(Collider2D& collider, ColliderRecord*& slot);
    void RemoveCollider(ColliderRecord& collider);
    void MarkShapeDirty(ColliderRecord& collider);
    void ApplyMaterial(ColliderRecord& collider);
    // Gives every collider on the body the body's material again.
    void ApplyBodyMaterial(const BodyRecord& body);
    // The body's mass from its colliders, then the explicit mass unless it uses auto mass.
    void ApplyMass(BodyRecord& body);
    static b2BodyType BodyTypeOf(RigidbodyType2D type);
    // Pushes every setting of the component to its body.
    void ApplySettings(BodyRecord& body);
    // World-space bounds of the collider's shapes; empty when it has none.
    Bounds2D Bounds(ColliderRecord& collider);
    bool OverlapPoint(ColliderRecord& collider, Vector2 point);

    b2Vec2 ToMetres(Vector2 v) const { return {v.x / _unitsPerMetre, v.y / _unitsPerMetre}; }
    Vector2 ToUnits(b2Vec2 v) const { return {v.x * _unitsPerMetre, v.y * _unitsPerMetre}; }

private:
    class Callbacks;
    enum class EventKind : std::uint8_t {
        CollisionEnter,
        CollisionStay,
        CollisionExit,
        TriggerEnter,
        TriggerStay,
        TriggerExit
    };

    // A pair of colliders whose contacts or overlap are kept between steps, low id first. In
    // `_pairs` only pairs touching as of the last delivery; pairs that began since wait in `_added`.
    struct Pair {
        std::uint64_t idA, idB;
        ColliderRecord* a;
        ColliderRecord* b;
        bool trigger;
        bool heard;               // someone besides the physics components listens on either side
        bool dirty;               // a solid contact of the pair began, ended or was let through
        Vector2 relativeVelocity; // b's velocity minus a's
        std::uint32_t firstContact, contactCount;
    };
    // A trigger overlap found in this step.
    struct Overlap {
        std::uint64_t idA, idB;
        ColliderRecord* a;
        ColliderRecord* b;
    };
    struct PendingEvent {
        EventKind kind;
        Ref<Collider2D> a, b;
        Vector2 relativeVelocity;
        std::uint32_t firstContact, contactCount;
    };
    struct BeginRecord {
        b2Contact* contact;
        Vector2 relativeVelocity; // fixture B's body minus fixture A's, game units
    };

    // Record lookups: sorted by component, so that a search takes no allocation and no walk.
    ColliderRecord* Find(const Collider2D& collider) const;
    BodyRecord* Find(const Rigidbody2D& body) const;
    template <class R> std::unique_ptr<R> TakeSpare(std::vector<std::unique_ptr<R>>& spares);

    // Flush helpers.
    void MarkDirty(ColliderRecord& collider);
    void FlushCollider(ColliderRecord& collider, bool checkTransform);
    // Brings pending collider changes into Box2D; before a step, moved transforms are checked too.
    void Flush(bool checkTransforms);
    void Attach(ColliderRecord& collider);
    void Detach(ColliderRecord& collider);
    void Rebuild(ColliderRecord& collider);
    void DestroyFixtures(ColliderRecord& collider);
    void ComputeAffine(const ColliderRecord& collider, float out[6]) const;
    void SyncBodies();
    // Brings the body to where the game put its transform since the body last matched it.
    void SyncBody(BodyRecord& body);
    void RefilterAll();
    void Refilter(ColliderRecord& collider);
    void ApplyBodyMass(b2Body* body);

    // Step helpers.
    void BeforeStep(float dt);
    void AfterStep();
    // Solid contacts: Box2D reports their beginnings and ends; the pair is looked at again after the step.
    void SolidContactChanged(b2Contact* contact, bool began);
    Pair* FindPair(std::uint64_t idA, std::uint64_t idB);
    // Trigger overlaps of this step, from the trigger contacts Box2D keeps (at least one dynamic
    // body) and from the colliders of kinematic bodies (the pairs Box2D does not keep).
    void Watch(ColliderRecord& trigger);
    void CollectOverlaps();
    void CollectWatchedOverlaps();
    void CollectKinematicOverlaps();
    // Builds this step's pairs from the last ones, what began or ended, and the overlaps; queues
    // the enters, stays and exits in the pairs' order.
    void UpdatePairs();
    // Counts the pair's touching solid contacts and, when it is heard, appends their points.
    bool GatherContacts(Pair& pair, bool withPoints);
    void Deliver();
    void DeliverEvent(const PendingEvent& event);
    void DeliverTo(Collider2D& self, Rigidbody2D* body, Collider2D& other, EventKind kind,
                   const Collision2D* collision);
    void PurgePairs(ColliderRecord& collider);
    Vector2 BodyVelocity(const ColliderRecord& collider) const;
    bool Listens(ColliderRecord& collider);
    bool HasListeners(const GameObject& object) const;

    // Query helpers.
    struct Candidate {
        FixtureInfo* info;
        int child;
    };
    void GatherCandidates(const b2AABB& box);
    bool Accept(const ColliderRecord& collider, LayerMask mask, bool useTriggers) const;
    int FinishOverlaps(std::span<Ref<Collider2D>> results);
    int FinishHits(std::span<RaycastHit2D> results);
    int ShapeCast(const b2Shape& shape, Vector2 origin, float angle, Vector2 direction, float distance, LayerMask mask,
                  std::span<RaycastHit2D> results);
    int OverlapShape(const b2Shape& shape, const b2Transform& xf, LayerMask mask, bool useTriggers,
                     std::span<Ref<Collider2D>> results);
    bool IgnoredPair(std::uint64_t a, std::uint64_t b) const;

    Runtime& _runtime;
    PhysicsWorld2D& _owner; // its public settings (iterations, query flags) are read each use
    float _unitsPerMetre;
    Vector2 _gravity;
    b2World _world;
    std::unique_ptr<Callbacks> _callbacks;
    std::array<std::uint32_t, 32> _collides{};
    std::vector<std::pair<std::uint64_t, std::uint64_t>> _ignoredPairs; // sorted, low id first
    bool _refilterAll = false;
    bool _attachmentsDirty = false;
    bool _flushing = false;
    bool _stepping = false;

    std::vector<std::unique_ptr<BodyRecord>> _bodies;        // in joining order
    std::vector<std::unique_ptr<ColliderRecord>> _colliders; // in joining order
    std::vector<std::pair<const Rigidbody2D*, BodyRecord*>> _bodyIndex;
    std::vector<std::pair<const Collider2D*, ColliderRecord*>> _colliderIndex;
    std::vector<std::unique_ptr<BodyRecord>> _spareBodies; // kept so that joining again allocates nothing
    std::vector<std::unique_ptr<ColliderRecord>> _spareColliders;
    std::vector<ColliderRecord*> _dirty;
    std::vector<b2Body*> _massDirty;

    std::vector<Pair> _pairs;   // touching as of the last delivery, sorted by ids
    std::vector<Pair> _added;   // solid pairs begun since, not yet in `_pairs`
    std::vector<Pair> _current; // being built
    std::vector<Overlap> _overlaps;
    std::vector<ColliderRecord*> _watched; // triggers with contacts in Box2D
    std::vector<b2Body*> _kinematic;       // enabled kinematic bodies of this step
    struct PairContact {
        b2Contact* contact;
        std::uint64_t order; // fixtures and children, for a stable order of contact points
    };
    std::vector<PairContact> _pairContacts;
    std::vector<ContactPoint2D> _points, _nextPoints, _flipped;
    std::vector<PendingEvent> _events, _pendingExits;
    std::vector<BeginRecord> _begins;
    std::vector<b2Contact*> _passing; // one-way contacts let through until they end
    std::vector<Behaviour*> _receivers;
    bool _delivering = false;
    std::uint64_t _listenVersion = 0; // hierarchy version and attachments the pairs' `heard` was found at
    std::uint64_t _attachChanges = 0;

    std::vector<Candidate> _candidates;
    struct Match {
        Collider2D* collider;
        float fraction;
        Vector2 point, normal, centroid;
    };
    std::vector<Match> _matches;
    int _lastMatchCount = 0;
    float _stepDt = 0.02f;
    std::uint64_t _stepCount = 0;
    std::vector<const TypeInfo*> _ownTypes; // physics components, which hear no contacts
};

// Logs a value the physics refused on a component, naming the component and its object.
void RefusePhysicsValue(const Component& component, const char* fallbackType, const std::string& what);

} // namespace engine
