// The contact half of PhysicsSimulation: which collider pairs touch after a step, and the
// enter/stay/exit callbacks that follow from it.
#include "engine/physics/PhysicsSimulation.h"

#include "engine/log/Assert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixtureInfo.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace engine {

// Types are compared by exact TypeInfo, and any behaviour outside _ownTypes counts, whether or not
// it handles contact messages. A true result therefore means something might hear, which is enough
// to decide if contact points are worth building.
bool PhysicsSimulation::HasListeners(const GameObject& object) const {
    for (const auto& component : object.components()) {
        if (std::find(_ownTypes.begin(), _ownTypes.end(), component->type()) != _ownTypes.end()) continue;
        if (component->IsBehaviour()) return true;
    }
    return false;
}

// Whether anything would hear this collider's contacts; worked out once per step.
bool PhysicsSimulation::Listens(ColliderRecord& c) {
    // The answer is cached under the step number, so a collider in many pairs is examined once. A
    // behaviour added after that examination is noticed at the next step.
    if (c.listenStep == _stepCount) return c.listens;
    c.listenStep = _stepCount;
    GameObject& object = c.collider->gameObject();
    // The body's object is asked when it differs from the collider's own, matching the objects
    // DeliverTo gathers receivers from. The two must agree, or pairs would be dropped that
    // somebody could hear.
    c.listens = HasListeners(object) ||
                (c.rigidbody && &c.rigidbody->gameObject() != &object && HasListeners(c.rigidbody->gameObject()));
    return c.listens;
}

// Linear velocity in game units, without the part that spin adds at the contact point. A collider
// with no body, or on a static one, counts as standing still.
Vector2 PhysicsSimulation::BodyVelocity(const ColliderRecord& c) const {
    if (!c.body || c.body->GetType() == b2_staticBody) return {};
    return ToUnits(c.body->GetLinearVelocity());
}

// Rebuilds _current and _nextPoints from Box2D's contact list and the trigger overlaps. Raw
// entries are sorted so that those of one collider pair lie together, then each run is folded into
// one Pair. The id order this leaves is what the merge in DiffPairs and the binary search in
// IsTouching depend on.
void PhysicsSimulation::CollectPairs() {
    _raw.clear();
    // The index comes from pointer subtraction, so a FixtureInfo must be an element of its own
    // record's fixtures vector.
    auto indexOf = [](const FixtureInfo* f) { return static_cast<std::uint64_t>(f - f->record->fixtures.data()); };
    for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
        // A contact that was disabled for this step is treated as not touching, so it gives no
        // pair and no callbacks.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        const FixtureInfo* fa = FixtureInfo::Of(contact->GetFixtureA());
        const FixtureInfo* fb = FixtureInfo::Of(contact->GetFixtureB());
        if (!fa || !fb || fa->record == fb->record) continue;
        int childA = contact->GetChildIndexA(), childB = contact->GetChildIndexB();
        // The lower instance id becomes side a, whichever fixture Box2D put first. The child
        // indices have to swap along with the fixtures, or the order key would mix the two sides.
        if (fb->record->collider->GetInstanceID() < fa->record->collider->GetInstanceID()) {
            std::swap(fa, fb);
            std::swap(childA, childB);
        }
        // Packs a's fixture, a's child, b's fixture and b's child from high bits to low. Fixture 1
        // child 2 against fixture 0 child 3 gives (1 << 40) | (2 << 20) | 3, which sorts after
        // everything on a's fixture 0.
        std::uint64_t order = (indexOf(fa) << 40) | (static_cast<std::uint64_t>(childA) << 20) | (indexOf(fb) << 10) |
                              static_cast<std::uint64_t>(childB);
        _raw.push_back({fa->record->collider->GetInstanceID(), fb->record->collider->GetInstanceID(), fa->record,
                        fb->record, contact, order});
    }
    CollectTriggerPairs();
    // Sorted by contact address for the lower_bound below; the address order has no other meaning
    // and does not reach the callbacks.
    std::sort(_begins.begin(), _begins.end(),
              [](const BeginRecord& x, const BeginRecord& y) { return x.contact < y.contact; });
    // Ids come first, so callbacks follow the ids rather than Box2D's list order. The order key
    // then settles the sequence of contact points inside a pair.
    std::sort(_raw.begin(), _raw.end(), [](const RawPair& x, const RawPair& y) {
        if (x.idA != y.idA) return x.idA < y.idA;
        if (x.idB != y.idB) return x.idB < y.idB;
        return x.order < y.order;
    });

    _current.clear();
    _nextPoints.clear();
    for (std::size_t i = 0; i < _raw.size();) {
        const RawPair& head = _raw[i];
        Pair pair{head.idA,
                  head.idB,
                  head.a,
                  head.b,
                  head.contact == nullptr,
                  false,
                  {},
                  static_cast<std::uint32_t>(_nextPoints.size()),
                  0};
        pair.heard = Listens(*pair.a) || Listens(*pair.b);
        // Finds the end of the run with the same two ids. Several fixtures or children touching at
        // once, or a trigger overlapping through two of its children, still make one pair and one
        // callback per side.
        std::size_t end = i;
        while (end < _raw.size() && _raw[end].idA == pair.idA && _raw[end].idB == pair.idB) ++end;
        if (!pair.heard) {
            // Nobody listens: the pair is only kept for the touching tests.
            _current.push_back(pair);
            i = end;
            continue;
        }
        // Starting value for a pair that was already touching: the bodies' present velocities. A
        // begin record found below replaces it.
        pair.relativeVelocity = BodyVelocity(*pair.b) - BodyVelocity(*pair.a);
        bool firstTouch = false;
        for (; i < end; ++i) {
            b2Contact* contact = _raw[i].contact;
            // Trigger entries have no contact, so a trigger pair ends with a contactCount of zero.
            if (!contact) continue;
            bool aIsFixtureA = FixtureInfo::Of(contact->GetFixtureA())->record == pair.a;
            if (!firstTouch) {
                auto begin =
                    std::lower_bound(_begins.begin(), _begins.end(), contact,
                                     [](const BeginRecord& r, const b2Contact* key) { return r.contact < key; });
                if (begin != _begins.end() && begin->contact == contact) {
                    // The record holds fixture B's body minus fixture A's, while the pair wants b
                    // minus a. If a is fixture B and the record says (3, 0), the pair gets (-3,
                    // 0). The first record found in the run wins.
                    pair.relativeVelocity = aIsFixtureA ? begin->relativeVelocity : -begin->relativeVelocity;
                    firstTouch = true;
                }
            }
            b2WorldManifold world;
            // Box2D's world normal points from fixture A to fixture B. With a as fixture A, a
            // normal of (0, 1) is therefore stored as (0, -1).
            contact->GetWorldManifold(&world);
            const b2Manifold* manifold = contact->GetManifold();
            // Seen from a: the normal points from b towards a.
            b2Vec2 normal = aIsFixtureA ? -world.normal : world.normal;
            for (int p = 0; p < manifold->pointCount; ++p) {
                ContactPoint2D point;
                point.point = ToUnits(world.points[p]);
                point.normal = {normal.x, normal.y};
                point.separation = world.separations[p] * _unitsPerMetre;
                // Impulse is mass times velocity, and mass has no length in it, so one factor of
                // units per metre converts it, as it does for the separation.
                point.normalImpulse = manifold->points[p].normalImpulse * _unitsPerMetre;
                point.tangentImpulse = manifold->points[p].tangentImpulse * _unitsPerMetre;
                point.relativeVelocity = pair.relativeVelocity;
                // Points are stored as a sees them, with b's collider as the one that was hit.
                // DeliverEvent turns them round for b.
                point.collider = pair.b->collider;
                point.otherCollider = pair.a->collider;
                _nextPoints.push_back(point);
            }
        }
        pair.contactCount = static_cast<std::uint32_t>(_nextPoints.size()) - pair.firstContact;
        // Points written before the begin record was found still carry the starting velocity. If
        // the first contact of a run has no record and the second has one, this pass gives the
        // first one's points the same value as the pair.
        for (std::uint32_t p = pair.firstContact; p < pair.firstContact + pair.contactCount; ++p) {
            _nextPoints[p].relativeVelocity = pair.relativeVelocity;
        }
        _current.push_back(pair);
    }
}

// Finds trigger overlaps by testing the shapes directly at the bodies' present transforms, and
// appends them to _raw with a null contact. It must run before CollectPairs sorts _raw.
void PhysicsSimulation::CollectTriggerPairs() {
    for (const auto& owned : _colliders) {
        ColliderRecord* c = owned.get();
        if (!c->collider->isTrigger() || !c->body || !c->body->IsEnabled() || c->fixtures.empty()) continue;
        const b2Transform& xf = c->body->GetTransform();
        bool staticTrigger = c->body->GetType() == b2_staticBody;
        std::uint64_t id = c->collider->GetInstanceID();
        for (const FixtureInfo& info : c->fixtures) {
            const b2Shape& shape = info.exact();
            for (int child = 0; child < info.childCount(); ++child) {
                b2AABB box;
                shape.ComputeAABB(&box, xf, child);
                GatherCandidates(box);
                for (const Candidate& candidate : _candidates) {
                    ColliderRecord* other = candidate.info->record;
                    // Colliders sharing a body do not trigger each other; the first test also
                    // drops the collider's own fixtures.
                    if (other == c || other->body == c->body) continue;
                    // Two bodies that never move never meet.
                    if (staticTrigger && other->body->GetType() == b2_staticBody) continue;
                    if (!LayersCollide(c->layer, other->layer)) continue;
                    std::uint64_t otherId = other->collider->GetInstanceID();
                    if (!_ignoredPairs.empty() && IgnoredPair(id, otherId)) continue;
                    const b2Transform& otherXf = other->body->GetTransform();
                    bool overlap = false;
                    for (int k = 0; k < candidate.info->childCount() && !overlap; ++k) {
                        // A negative child in the candidate means that all children of its fixture
                        // are tested; otherwise just the named one is. The loop ends at the first
                        // overlap, as one is enough for the pair.
                        if (candidate.child >= 0 && k != candidate.child) continue;
                        overlap = b2TestOverlap(&shape, child, &candidate.info->exact(), k, xf, otherXf);
                    }
                    if (!overlap) continue;
                    bool low = id < otherId;
                    // Lower id first, as for contacts, so that an overlap found from either side
                    // lands in the same run. Duplicates are left for CollectPairs to fold.
                    _raw.push_back(
                        {low ? id : otherId, low ? otherId : id, low ? c : other, low ? other : c, nullptr, 0});
                }
            }
        }
    }
}

// Merges last step's pairs with the new ones, both sorted by ids. With (1,2) and (1,5) before and
// (1,5) and (2,3) now, it queues an exit for (1,2), a stay for (1,5) and an enter for (2,3).
void PhysicsSimulation::DiffPairs() {
    _events.clear();
    auto push = [&](EventKind kind, const Pair& pair, bool withContacts) {
        _events.push_back({kind, Ref<Collider2D>(pair.a->collider), Ref<Collider2D>(pair.b->collider),
                           pair.relativeVelocity, withContacts ? pair.firstContact : 0u,
                           withContacts ? pair.contactCount : 0u});
    };
    auto before = [](const Pair& x, const Pair& y) { return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB; };
    std::size_t i = 0, j = 0;
    while (i < _pairs.size() || j < _current.size()) {
        if (j == _current.size() || (i < _pairs.size() && before(_pairs[i], _current[j]))) {
            const Pair& gone = _pairs[i++];
            // Listens reads the records, so a pair in _pairs must not outlive its colliders'
            // records; PurgePairs is what takes such pairs out.
            if (gone.heard || Listens(*gone.a) || Listens(*gone.b)) {
                // Exits carry no contacts: their indices refer to the old points, which are
                // swapped away below.
                push(gone.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, gone, false);
            }
        } else if (i == _pairs.size() || before(_current[j], _pairs[i])) {
            const Pair& fresh = _current[j++];
            if (fresh.heard) push(fresh.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, fresh, true);
        } else {
            const Pair& old = _pairs[i++];
            const Pair& now = _current[j++];
            if (!now.heard && !old.heard) continue;
            // A collider switched between trigger and solid while touching ends one kind of touch
            // and starts the other.
            if (old.trigger != now.trigger) {
                push(old.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, old, false);
                push(now.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, now, true);
            } else if (now.heard) {
                // When a listener appears on a pair already touching, its first message is a stay,
                // not an enter.
                push(now.trigger ? EventKind::TriggerStay : EventKind::CollisionStay, now, true);
            }
        }
    }
    // Both swaps belong together, since firstContact in the pairs and events indexes _points from
    // here on. Deliver has to come after them.
    _pairs.swap(_current);
    _points.swap(_nextPoints);
}

// Ends a collider's pairs at once but queues the exits for Deliver instead of calling out from
// here. The events hold Refs, not records. remove_if keeps the remaining order, so _pairs stays
// sorted, and the next DiffPairs sends no second exit.
void PhysicsSimulation::PurgePairs(ColliderRecord& c) {
    auto it = std::remove_if(_pairs.begin(), _pairs.end(), [&](const Pair& pair) {
        if (pair.a != &c && pair.b != &c) return false;
        _pendingExits.push_back({pair.trigger ? EventKind::TriggerExit : EventKind::CollisionExit,
                                 Ref<Collider2D>(pair.a->collider), Ref<Collider2D>(pair.b->collider),
                                 pair.relativeVelocity, 0u, 0u});
        return true;
    });
    _pairs.erase(it, _pairs.end());
}

void PhysicsSimulation::Deliver() {
    ENGINE_ASSERT(!_delivering, "contact delivery was entered again from a contact callback");
    _delivering = true;
    // Exits queued earlier go first, so a collider that left and rejoined hears its old exit
    // before a new enter. Callbacks can append to this vector through PurgePairs, so the event is
    // copied and the size is read again on each turn.
    for (std::size_t i = 0; i < _pendingExits.size(); ++i) {
        PendingEvent event = _pendingExits[i];
        DeliverEvent(event);
    }
    _pendingExits.clear();
    for (std::size_t i = 0; i < _events.size(); ++i) {
        PendingEvent event = _events[i];
        DeliverEvent(event);
    }
    _events.clear();
    // Exits caused by the callbacks themselves (a collider disabled or destroyed in one).
    for (int round = 0; round < 4 && !_pendingExits.empty(); ++round) {
        for (std::size_t i = 0; i < _pendingExits.size(); ++i) {
            PendingEvent event = _pendingExits[i];
            DeliverEvent(event);
        }
        _pendingExits.clear();
    }
    _delivering = false;
}

void PhysicsSimulation::DeliverEvent(const PendingEvent& event) {
    Collider2D* a = event.a.Get();
    Collider2D* b = event.b.Get();
    if (!a || !b || a->destructionRequested() || b->destructionRequested()) return;
    bool exit = event.kind == EventKind::CollisionExit || event.kind == EventKind::TriggerExit;
    // Enter and stay need both colliders still in the simulation. An exit goes out regardless,
    // since a collider leaving is one of its causes.
    if (!exit && (!Find(*a) || !Find(*b))) return;
    // The records are looked up at each use: a callback may have taken either collider out.
    auto bodyOf = [this](const Collider2D& c) {
        const ColliderRecord* record = Find(c);
        return record ? record->rigidbody : nullptr;
    };
    bool trigger = event.kind == EventKind::TriggerEnter || event.kind == EventKind::TriggerStay ||
                   event.kind == EventKind::TriggerExit;
    if (trigger) {
        DeliverTo(*a, bodyOf(*a), *b, event.kind, nullptr);
        DeliverTo(*b, bodyOf(*b), *a, event.kind, nullptr);
        return;
    }
    Collision2D seenByA;
    seenByA.collider = b;
    seenByA.otherCollider = a;
    seenByA.rigidbody = bodyOf(*b);
    seenByA.otherRigidbody = bodyOf(*a);
    seenByA.gameObject = &b->gameObject();
    seenByA.transform = &b->transform();
    seenByA.relativeVelocity = event.relativeVelocity;
    // This span points into _points, which the next DiffPairs replaces, so a receiver that wants
    // the contacts later has to copy them.
    seenByA.contacts = std::span<const ContactPoint2D>(_points.data() + event.firstContact, event.contactCount);
    DeliverTo(*a, seenByA.otherRigidbody, *b, event.kind, &seenByA);

    // The callbacks on a's side may have taken b out, in which case b hears no enter or stay.
    if (!Find(*b) && !exit) return;
    // Builds b's view in a reused buffer: a normal of (0, 1) for a becomes (0, -1) for b. The next
    // collision event overwrites it.
    _flipped.clear();
    for (std::uint32_t p = event.firstContact; p < event.firstContact + event.contactCount; ++p) {
        ContactPoint2D point = _points[p];
        point.normal = -point.normal;
        point.relativeVelocity = -point.relativeVelocity;
        std::swap(point.collider, point.otherCollider);
        _flipped.push_back(point);
    }
    Collision2D seenByB;
    seenByB.collider = a;
    seenByB.otherCollider = b;
    seenByB.rigidbody = bodyOf(*a);
    seenByB.otherRigidbody = bodyOf(*b);
    seenByB.gameObject = &a->gameObject();
    seenByB.transform = &a->transform();
    seenByB.relativeVelocity = -event.relativeVelocity;
    seenByB.contacts = _flipped;
    DeliverTo(*b, seenByB.otherRigidbody, *a, event.kind, &seenByB);
}

// Every behaviour of the collider's object, and of its body's object when that is another one,
// enabled or not: contact messages reach disabled behaviours as well.
void PhysicsSimulation::DeliverTo(Collider2D& self, Rigidbody2D* body, Collider2D& other, EventKind kind,
                                  const Collision2D* collision) {
    GameObject& object = self.gameObject();
    // An object that went inactive does not hear its own queued exit, while the other side still
    // can.
    if (!object.activeInHierarchy() || object.destructionRequested()) return;
    // Receivers are gathered before the first call, so components added or removed by a callback
    // do not disturb the loop.
    _receivers.clear();
    auto gather = [&](GameObject& from) {
        for (const auto& component : from.components()) {
            if (component->IsBehaviour() && !component->destructionRequested())
                _receivers.push_back(static_cast<Behaviour*>(component.get()));
        }
    };
    gather(object);
    if (body && &body->gameObject() != &object && body->gameObject().activeInHierarchy()) gather(body->gameObject());
    Ref<Collider2D> keepOther(&other);
    for (std::size_t i = 0; i < _receivers.size(); ++i) {
        // A receiver may deactivate the object (a projectile going back to its pool): the rest of
        // its behaviours hear nothing more of this contact.
        if (!object.activeInHierarchy()) break;
        Behaviour* receiver = _receivers[i];
        // The list holds raw pointers, so a behaviour marked for destruction by an earlier
        // callback must stay allocated until delivery is over. The rest are also skipped once the
        // other collider has gone.
        if (receiver->destructionRequested() || !keepOther) continue;
        switch (kind) {
        case EventKind::CollisionEnter:
            // The collision pointer is null for trigger kinds, so it may be dereferenced in the
            // collision cases alone.
            receiver->OnCollisionEnter2D(*collision);
            break;
        case EventKind::CollisionStay:
            receiver->OnCollisionStay2D(*collision);
            break;
        case EventKind::CollisionExit:
            receiver->OnCollisionExit2D(*collision);
            break;
        case EventKind::TriggerEnter:
            receiver->OnTriggerEnter2D(other);
            break;
        case EventKind::TriggerStay:
            receiver->OnTriggerStay2D(other);
            break;
        case EventKind::TriggerExit:
            receiver->OnTriggerExit2D(other);
            break;
        }
    }
}

// Answers from the pairs of the last step, less those purged since, including trigger overlaps and
// pairs nobody listens to. Min and max put the ids in stored order, so the arguments may come
// either way round.
bool PhysicsSimulation::IsTouching(const Collider2D& a, const Collider2D& b) const {
    std::uint64_t ia = std::min(a.GetInstanceID(), b.GetInstanceID());
    std::uint64_t ib = std::max(a.GetInstanceID(), b.GetInstanceID());
    auto at = std::lower_bound(_pairs.begin(), _pairs.end(), std::pair{ia, ib},
                               [](const Pair& p, const std::pair<std::uint64_t, std::uint64_t>& key) {
                                   return p.idA != key.first ? p.idA < key.first : p.idB < key.second;
                               });
    return at != _pairs.end() && at->idA == ia && at->idB == ib;
}

bool PhysicsSimulation::IsTouchingLayers(const Collider2D& c, LayerMask mask) const {
    for (const Pair& pair : _pairs) {
        const Collider2D* other = pair.a->collider == &c   ? pair.b->collider
                                  : pair.b->collider == &c ? pair.a->collider
                                                           : nullptr;
        // Uses the layer the object has now, even if it changed after the step that found the
        // pair.
        if (other && mask.Contains(other->gameObject().layer())) return true;
    }
    return false;
}

bool PhysicsSimulation::IsTouchingLayers(const Rigidbody2D& body, LayerMask mask) const {
    for (const Pair& pair : _pairs) {
        // The body may be on either side of a pair, so both are tried. Pairs between two of its
        // own colliders do not count.
        if (pair.a->rigidbody == &body && pair.b->rigidbody != &body &&
            mask.Contains(pair.b->collider->gameObject().layer()))
            return true;
        if (pair.b->rigidbody == &body && pair.a->rigidbody != &body &&
            mask.Contains(pair.a->collider->gameObject().layer()))
            return true;
    }
    return false;
}

} // namespace engine
