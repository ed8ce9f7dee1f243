#pragma once

#include "engine/EngineModule.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;
class TypeInfo;
class Collider2D;
class Rigidbody2D;
class Runtime;
struct FixtureInfo;

// The 2-D physics of one runtime: a Box2D world in metres behind an API in game units, our own
// layer matrix, trigger overlaps tracked each step, and contact callbacks queued during the
// step and delivered after it, in the order of the colliders' creation.
class PhysicsWorld2D final : public EngineModule {
public:
    explicit PhysicsWorld2D(Runtime& runtime);
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    static PhysicsWorld2D* Of(Runtime& runtime);
    static PhysicsWorld2D* Current();

    void FixedStep(Runtime& runtime, float dt) override;

    float unitsPerMetre() const { return _unitsPerMetre; }
    Vector2 gravity() const { return _gravity; }
    void SetGravity(Vector2 gravity);
    b2World& box2d() { return _world; }
    int velocityIterations = 8;
    int positionIterations = 3;
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;

    bool GetIgnoreLayerCollision(int a, int b) const;
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool LayersCollide(int a, int b) const { return (_collides[a & 31] >> (b & 31)) & 1u; }
    void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore);
    bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;

    // Queries, in game units. Results are ordered by distance, then by collider creation.
    int Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask, std::span<RaycastHit2D> results);
    int BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance, LayerMask mask,
                std::span<RaycastHit2D> results);
    int CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, LayerMask mask,
                   std::span<RaycastHit2D> results);
    int OverlapBox(Vector2 point, Vector2 size, float angle, LayerMask mask, std::span<Ref<Collider2D>> results);
    int OverlapCircle(Vector2 point, float radius, LayerMask mask, std::span<Ref<Collider2D>> results);
    int OverlapPoint(Vector2 point, LayerMask mask, std::span<Ref<Collider2D>> results);
    int OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter, std::span<Ref<Collider2D>> results);
    // Counts every match, keeping the first results.size() of them (used for "all" queries).
    int lastMatchCount() const { return _lastMatchCount; }

    // Contacts and trigger overlaps as of the last step.
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    bool IsTouchingLayers(const Collider2D& collider, LayerMask mask) const;
    bool IsTouchingLayers(const Rigidbody2D& body, LayerMask mask) const;

    // Builds what changed since the last step or query (new, removed and edited colliders).
    void Flush();
    std::size_t bodyCount() const { return _bodies.size(); }
    std::size_t colliderCount() const { return _colliders.size(); }

    // Called by the components.
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void MarkDirty(Collider2D& collider);
    void MarkAttachmentsDirty() { _attachmentsDirty = true; }
    void ApplyMaterial(Collider2D& collider);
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

    struct RawPair {
        std::uint64_t idA, idB;
        Collider2D* a;
        Collider2D* b;
        b2Contact* contact;  // null for a trigger overlap
        std::uint64_t order; // fixtures and children, for a stable order of contact points
    };
    struct Pair {
        std::uint64_t idA, idB;
        Collider2D* a;
        Collider2D* b;
        bool trigger;
        bool heard;               // someone besides the physics components listens on either side
        Vector2 relativeVelocity; // b's velocity minus a's
        std::uint32_t firstContact, contactCount;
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

    // Flush helpers.
    void FlushCollider(Collider2D& collider, bool checkTransform);
    // Brings pending collider changes into Box2D; before a step, moved transforms are checked too.
    void Flush(bool checkTransforms);
    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    void Rebuild(Collider2D& collider);
    void DestroyFixtures(Collider2D& collider);
    void ComputeAffine(const Collider2D& collider, float out[6]) const;
    void SyncBodies();
    void RefilterAll();
    void ApplyBodyMass(b2Body* body);

    // Step helpers.
    void BeforeStep(float dt);
    void AfterStep();
    void CollectPairs();
    void CollectTriggerPairs();
    void DiffPairs();
    void Deliver();
    void DeliverEvent(const PendingEvent& event);
    void DeliverTo(Collider2D& self, Collider2D& other, EventKind kind, const Collision2D* collision);
    void PurgePairs(Collider2D& collider);
    Vector2 BodyVelocity(const Collider2D& collider) const;
    bool Listens(Collider2D& collider);
    bool HasListeners(const GameObject& object) const;

    // Query helpers.
    struct Candidate {
        FixtureInfo* info;
        int child;
    };
    void GatherCandidates(const b2AABB& box);
    bool Accept(const Collider2D& collider, LayerMask mask, bool useTriggers) const;
    int FinishOverlaps(std::span<Ref<Collider2D>> results);
    int FinishHits(std::span<RaycastHit2D> results);
    int ShapeCast(const b2Shape& shape, Vector2 origin, float angle, Vector2 direction, float distance, LayerMask mask,
                  std::span<RaycastHit2D> results);
    int OverlapShape(const b2Shape& shape, const b2Transform& xf, LayerMask mask, bool useTriggers,
                     const Collider2D* skip, std::span<Ref<Collider2D>> results);
    bool IgnoredPair(std::uint64_t a, std::uint64_t b) const;

    Runtime& _runtime;
    float _unitsPerMetre;
    Vector2 _gravity;
    b2World _world;
    std::unique_ptr<Callbacks> _callbacks;
    std::array<std::uint32_t, 32> _collides{};
    std::vector<std::pair<std::uint64_t, std::uint64_t>> _ignoredPairs; // sorted, low id first
    bool _refilterAll = false;
    bool _attachmentsDirty = false;

    std::vector<Rigidbody2D*> _bodies;
    std::vector<Collider2D*> _colliders;
    std::vector<Collider2D*> _dirty;
    std::vector<b2Body*> _massDirty;

    std::vector<RawPair> _raw;
    std::vector<Pair> _pairs;   // as of the last step, sorted by ids
    std::vector<Pair> _current; // being built
    std::vector<ContactPoint2D> _points, _nextPoints, _flipped;
    std::vector<PendingEvent> _events, _pendingExits;
    std::vector<BeginRecord> _begins;
    std::vector<b2Contact*> _passing; // one-way contacts let through until they end
    std::vector<Behaviour*> _receivers;
    bool _delivering = false;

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

    friend class Rigidbody2D;
    friend class Collider2D;
};

// Adds the physics world to the runtime.
void AddPhysicsModule(Runtime& runtime);

} // namespace engine
