// The contact half of PhysicsSimulation: which collider pairs touch after a step, and the
// enter/stay/exit callbacks that follow from it.
#include "engine/physics/PhysicsSimulation.h"

#include "engine/log/Assert.h"
#include "engine/object/HierarchyVersion.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixtureInfo.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapesOverlap.h"

#include <algorithm>

namespace engine {

// Stops at the first behaviour whose type is not in `_ownTypes`. Neither the enabled state nor a
// pending destruction is looked at, which fits the delivery, where disabled behaviours hear
// contacts too.
bool PhysicsSimulation::HasListeners(const GameObject& object) const {
    for (const auto& component : object.components()) {
        if (std::find(_ownTypes.begin(), _ownTypes.end(), component->type()) != _ownTypes.end()) continue;
        if (component->IsBehaviour()) return true;
    }
    return false;
}

// Whether anything would hear this collider's contacts; worked out once per step.
bool PhysicsSimulation::Listens(ColliderRecord& c) {
    // The answer is stored on the record with the step it belongs to, so a collider in twenty
    // pairs walks its components once. Within one step a later change of components is not seen
    // through this cache.
    if (c.listenStep == _stepCount) return c.listens;
    c.listenStep = _stepCount;
    GameObject& object = c.collider->gameObject();
    // The body may sit on another object, such as a parent of the collider's object, and its
    // behaviours are told as well. The comparison of objects avoids walking the same components
    // twice.
    c.listens = HasListeners(object) ||
                (c.rigidbody && &c.rigidbody->gameObject() != &object && HasListeners(c.rigidbody->gameObject()));
    return c.listens;
}

Vector2 PhysicsSimulation::BodyVelocity(const ColliderRecord& c) const {
    // A collider without a body or on a static one counts as standing still, so a relative
    // velocity against the ground is just the other side's velocity.
    if (!c.body || c.body->GetType() == b2_staticBody) return {};
    return ToUnits(c.body->GetLinearVelocity());
}

namespace {
// Orders pairs by first id, then second: (2, 9) comes before (3, 1), and (3, 1) before (3, 4).
// `_pairs`, `_added` and `_overlaps` must all be sorted by this one rule, since UpdatePairs merges
// them and the searches bisect `_pairs`.
bool Before(std::uint64_t a1, std::uint64_t b1, std::uint64_t a2, std::uint64_t b2) {
    return a1 != a2 ? a1 < a2 : b1 < b2;
}

template <class T> bool SameIds(const T& x, std::uint64_t idA, std::uint64_t idB) {
    return x.idA == idA && x.idB == idB;
}
} // namespace

// Expects the low id first. The result points into a vector, so it holds only until `_pairs` or
// `_added` is next changed.
PhysicsSimulation::Pair* PhysicsSimulation::FindPair(std::uint64_t idA, std::uint64_t idB) {
    auto at = std::lower_bound(_pairs.begin(), _pairs.end(), std::pair{idA, idB},
                               [](const Pair& p, const std::pair<std::uint64_t, std::uint64_t>& key) {
                                   return Before(p.idA, p.idB, key.first, key.second);
                               });
    if (at != _pairs.end() && SameIds(*at, idA, idB)) return &*at;
    // `_added` is in order of arrival until UpdatePairs sorts it, so it has to be walked rather
    // than bisected.
    for (Pair& pair : _added) {
        if (SameIds(pair, idA, idB)) return &pair;
    }
    return nullptr;
}

void PhysicsSimulation::SolidContactChanged(b2Contact* contact, bool began) {
    FixtureInfo* fa = FixtureInfo::Of(contact->GetFixtureA());
    FixtureInfo* fb = FixtureInfo::Of(contact->GetFixtureB());
    // Fixtures without a FixtureInfo take no part in pairs, and two fixtures of the same collider
    // never form one.
    if (!fa || !fb || fa->record == fb->record) return;
    ColliderRecord* a = fa->record;
    ColliderRecord* b = fb->record;
    // Box2D may have either collider as fixture A. Swapping to low id first gives the pair one
    // key: colliders 12 and 7 are kept as (7, 12) whichever way round the contact is.
    if (b->collider->GetInstanceID() < a->collider->GetInstanceID()) std::swap(a, b);
    std::uint64_t idA = a->collider->GetInstanceID(), idB = b->collider->GetInstanceID();
    if (Pair* pair = FindPair(idA, idB)) {
        // Only marks the pair. One contact may end while another of the same two colliders still
        // touches, so whether the pair as a whole touches is settled in UpdatePairs from the
        // contacts then present.
        pair->dirty = true;
        return;
    }
    // An end or a pass-through of a pair that is not kept (taken out, or never touching) changes nothing.
    if (!began) return;
    // Starts out dirty and not heard; UpdatePairs fills in the rest. Further contacts of the same
    // pair find this entry and add no second one. If the contact has ended again by the time of
    // UpdatePairs, the pair is dropped there without an enter or an exit.
    _added.push_back({idA, idB, a, b, false, false, true, {}, 0, 0});
}

void PhysicsSimulation::Watch(ColliderRecord& trigger) {
    // The flag mirrors membership in `_watched`, so a trigger is listed at most once however many
    // contacts it gets. CollectWatchedOverlaps clears it when it drops the trigger.
    if (trigger.watched) return;
    trigger.watched = true;
    _watched.push_back(&trigger);
}

// The two searches can report a pair more than once: two triggers that overlap are both watched,
// and a collider can have several fixtures or children. Sorting puts equal ids side by side so
// that `unique` leaves one entry for each pair, as the merge in UpdatePairs expects.
void PhysicsSimulation::CollectOverlaps() {
    _overlaps.clear();
    CollectWatchedOverlaps();
    CollectKinematicOverlaps();
    std::sort(_overlaps.begin(), _overlaps.end(),
              [](const Overlap& x, const Overlap& y) { return Before(x.idA, x.idB, y.idA, y.idB); });
    _overlaps.erase(std::unique(_overlaps.begin(), _overlaps.end(),
                                [](const Overlap& x, const Overlap& y) { return SameIds(x, y.idA, y.idB); }),
                    _overlaps.end());
}

// Box2D keeps a contact for each trigger pair whose boxes meet; the exact shapes are tested here,
// asleep or not. A trigger left without contacts is no longer watched.
void PhysicsSimulation::CollectWatchedOverlaps() {
    // Triggers that stay watched are moved down over the dropped ones in place. With entries T1,
    // T2, T3 and T2 left without contacts, T3 moves to index 1 and the list shrinks to 2.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _watched.size(); ++i) {
        ColliderRecord* c = _watched[i];
        bool hasContacts = false;
        // A collider that has lost its body or is no longer a trigger skips the search and so
        // falls off the list.
        if (c->body && c->collider->isTrigger()) {
            for (b2ContactEdge* edge = c->body->GetContactList(); edge; edge = edge->next) {
                b2Contact* contact = edge->contact;
                b2Fixture* fixtureA = contact->GetFixtureA();
                b2Fixture* fixtureB = contact->GetFixtureB();
                if (!fixtureA->IsSensor() && !fixtureB->IsSensor()) continue;
                FixtureInfo* fa = FixtureInfo::Of(fixtureA);
                FixtureInfo* fb = FixtureInfo::Of(fixtureB);
                // The contact list belongs to the whole body, which may carry other colliders, so
                // contacts that do not involve this trigger are passed over.
                if (!fa || !fb || (fa->record != c && fb->record != c) || fa->record == fb->record) continue;
                // Set before the exact test on purpose: while only the boxes meet, the shapes may
                // come to overlap in a later step, and the trigger must still be watched then.
                hasContacts = true;
                if (!ShapesOverlap(fa->exact(), contact->GetChildIndexA(), fixtureA->GetBody()->GetTransform(),
                                   fb->exact(), contact->GetChildIndexB(), fixtureB->GetBody()->GetTransform()))
                    continue;
                ColliderRecord* a = fa->record;
                ColliderRecord* b = fb->record;
                if (b->collider->GetInstanceID() < a->collider->GetInstanceID()) std::swap(a, b);
                _overlaps.push_back({a->collider->GetInstanceID(), b->collider->GetInstanceID(), a, b});
            }
        }
        if (hasContacts)
            _watched[kept++] = c;
        else
            c->watched = false;
    }
    _watched.resize(kept);
}

// Box2D makes no contacts between bodies of which none is dynamic: a kinematic body's colliders
// look for the static and kinematic ones they overlap where either side is a trigger.
void PhysicsSimulation::CollectKinematicOverlaps() {
    for (b2Body* body : _kinematic) {
        const b2Transform& xf = body->GetTransform();
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            FixtureInfo* info = FixtureInfo::Of(fixture);
            if (!info) continue;
            ColliderRecord* c = info->record;
            std::uint64_t id = c->collider->GetInstanceID();
            bool trigger = c->collider->isTrigger();
            // The box and the overlap test both use the exact shape, taken child by child because
            // a Box2D shape can have several children, each with its own box.
            const b2Shape& shape = info->exact();
            for (int child = 0; child < info->childCount(); ++child) {
                b2AABB box;
                shape.ComputeAABB(&box, xf, child);
                GatherCandidates(box);
                for (const Candidate& candidate : _candidates) {
                    ColliderRecord* other = candidate.info->record;
                    // Pairs with a dynamic body are left out because Box2D keeps contacts for
                    // those and CollectWatchedOverlaps finds them. Colliders on the same body are
                    // not paired with each other.
                    if (other == c || other->body == body || other->body->GetType() == b2_dynamicBody) continue;
                    if (!trigger && !other->collider->isTrigger()) continue;
                    // No Box2D contact stands behind these pairs, so the layer matrix and the
                    // ignored pairs have to be applied by hand here.
                    if (!LayersCollide(c->layer, other->layer)) continue;
                    std::uint64_t otherId = other->collider->GetInstanceID();
                    if (!_ignoredPairs.empty() && IgnoredPair(id, otherId)) continue;
                    const b2Transform& otherXf = other->body->GetTransform();
                    bool overlap = false;
                    // A candidate with a child index of 0 or more is tested for that child only; a
                    // negative index means every child is tried until one overlaps.
                    for (int k = 0; k < candidate.info->childCount() && !overlap; ++k) {
                        if (candidate.child >= 0 && k != candidate.child) continue;
                        overlap = ShapesOverlap(shape, child, xf, candidate.info->exact(), k, otherXf);
                    }
                    if (!overlap) continue;
                    bool low = id < otherId;
                    // Ids and records are swapped together, so `a` stays the collider of `idA`.
                    // When both bodies are kinematic the pair can be found from either side;
                    // CollectOverlaps removes the repeat.
                    _overlaps.push_back({low ? id : otherId, low ? otherId : id, low ? c : other, low ? other : c});
                }
            }
        }
    }
}

// The pair's solid contacts that touch and are not let through, in the order of their fixtures
// and children. Their points are appended to `_nextPoints` when asked for.
bool PhysicsSimulation::GatherContacts(Pair& pair, bool withPoints) {
    // A pair without a body on both sides has no contacts to look at and counts as not touching.
    b2Body* body = pair.a->body;
    if (!body || !pair.b->body) return false;
    // The dynamic side has the shorter list of contacts (a static ground touches everything).
    if (body->GetType() != b2_dynamicBody) body = pair.b->body;
    // The fixture's position within its own collider's `fixtures`, from the distance between the
    // entry and the first element. The entry must therefore lie in that very array.
    auto indexOf = [](const FixtureInfo* f) { return static_cast<std::uint64_t>(f - f->record->fixtures.data()); };
    _pairContacts.clear();
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        // A contact that is let through is disabled, so it does not count as touching even though
        // its shapes meet.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        const FixtureInfo* fa = FixtureInfo::Of(contact->GetFixtureA());
        const FixtureInfo* fb = FixtureInfo::Of(contact->GetFixtureB());
        if (!fa || !fb) continue;
        int childA = contact->GetChildIndexA(), childB = contact->GetChildIndexB();
        // Brings the fixtures and children into the pair's order, so that the sort key below does
        // not depend on which collider Box2D made fixture A.
        if (fa->record == pair.b && fb->record == pair.a) {
            std::swap(fa, fb);
            std::swap(childA, childB);
        } else if (fa->record != pair.a || fb->record != pair.b) {
            continue;
        }
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) continue;
        // Without points the first matching contact settles the question; the pair's velocity and
        // `_nextPoints` stay untouched.
        if (!withPoints) return true;
        // Packs a's fixture, a's child, b's fixture and b's child from high bits to low, so
        // sorting compares them in that order. Fixture 1, child 2 of a against fixture 0, child 3
        // of b gives (1 << 40) | (2 << 20) | 3. Contact lists have no such fixed order, and the
        // points would otherwise change places between steps.
        std::uint64_t order = (indexOf(fa) << 40) | (static_cast<std::uint64_t>(childA) << 20) | (indexOf(fb) << 10) |
                              static_cast<std::uint64_t>(childB);
        _pairContacts.push_back({contact, order});
    }
    if (_pairContacts.empty()) return false;
    std::sort(_pairContacts.begin(), _pairContacts.end(),
              [](const PairContact& x, const PairContact& y) { return x.order < y.order; });
    bool firstTouch = false;
    for (const PairContact& entry : _pairContacts) {
        b2Contact* contact = entry.contact;
        bool aIsFixtureA = FixtureInfo::Of(contact->GetFixtureA())->record == pair.a;
        if (!firstTouch) {
            // Relies on UpdatePairs having sorted `_begins` by contact address. The first contact
            // in order that has a begin record supplies the velocity recorded there in place of
            // the one after the step, which the collision response has already altered.
            auto begin = std::lower_bound(_begins.begin(), _begins.end(), contact,
                                          [](const BeginRecord& r, const b2Contact* key) { return r.contact < key; });
            if (begin != _begins.end() && begin->contact == contact) {
                // The record holds fixture B's velocity minus fixture A's, while the pair needs b
                // minus a, hence the sign change when a is fixture B.
                pair.relativeVelocity = aIsFixtureA ? begin->relativeVelocity : -begin->relativeVelocity;
                firstTouch = true;
            }
        }
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        const b2Manifold* manifold = contact->GetManifold();
        // Seen from a: the normal points from b towards a.
        b2Vec2 normal = aIsFixtureA ? -world.normal : world.normal;
        for (int p = 0; p < manifold->pointCount; ++p) {
            ContactPoint2D point;
            point.point = ToUnits(world.points[p]);
            point.normal = {normal.x, normal.y};
            point.separation = world.separations[p] * _unitsPerMetre;
            point.normalImpulse = manifold->points[p].normalImpulse * _unitsPerMetre;
            point.tangentImpulse = manifold->points[p].tangentImpulse * _unitsPerMetre;
            // Provisional: a later contact of the pair may still replace the velocity, so
            // UpdatePairs writes the final one into all of the pair's points.
            point.relativeVelocity = pair.relativeVelocity;
            // As with the normal, the points are stored as a sees them: `collider` is the other
            // one, b. DeliverEvent turns them round for b.
            point.collider = pair.b->collider;
            point.otherCollider = pair.a->collider;
            _nextPoints.push_back(point);
        }
    }
    return true;
}

// One pass in the pairs' order over the pairs touching at the last delivery, the solid pairs begun
// since and this step's trigger overlaps. A pair nobody hears, whose contacts neither began nor
// ended, is carried over as it is.
void PhysicsSimulation::UpdatePairs() {
    _events.clear();
    _current.clear();
    _nextPoints.clear();
    std::sort(_begins.begin(), _begins.end(),
              [](const BeginRecord& x, const BeginRecord& y) { return x.contact < y.contact; });
    std::sort(_added.begin(), _added.end(),
              [](const Pair& x, const Pair& y) { return Before(x.idA, x.idB, y.idA, y.idB); });
    // The sum changes when the hierarchy or the attachments do. Pairs that nobody heard are then
    // looked at again, since a listener may have appeared on them.
    std::uint64_t listenVersion = HierarchyVersion::Current() + _attachChanges;
    bool listenersMayHaveChanged = listenVersion != _listenVersion;
    _listenVersion = listenVersion;

    // Events hold references to the colliders and not the records, because a callback may take a
    // collider out before its event is delivered. `firstContact` is an index into the points
    // gathered in this pass.
    auto push = [&](EventKind kind, const Pair& pair, bool withContacts) {
        _events.push_back({kind, Ref<Collider2D>(pair.a->collider), Ref<Collider2D>(pair.b->collider),
                           pair.relativeVelocity, withContacts ? pair.firstContact : 0u,
                           withContacts ? pair.contactCount : 0u});
    };
    std::size_t i = 0, j = 0, k = 0;
    // A three-way merge. With heads (1, 5), (1, 3) and (2, 4) the turn handles (1, 3) and advances
    // only the lists that have it at their head, so each pair is treated once with all that is
    // known of it.
    while (i < _pairs.size() || j < _added.size() || k < _overlaps.size()) {
        // The lowest ids among the three heads.
        std::uint64_t idA = ~0ull, idB = ~0ull;
        auto lower = [&](std::uint64_t a, std::uint64_t b) {
            if (Before(a, b, idA, idB)) idA = a, idB = b;
        };
        if (i < _pairs.size()) lower(_pairs[i].idA, _pairs[i].idB);
        if (j < _added.size()) lower(_added[j].idA, _added[j].idB);
        if (k < _overlaps.size()) lower(_overlaps[k].idA, _overlaps[k].idB);
        // Points into `_pairs`, which stays unchanged until the swap after the loop; the results
        // go to `_current` meanwhile.
        const Pair* old = i < _pairs.size() && SameIds(_pairs[i], idA, idB) ? &_pairs[i++] : nullptr;
        const Pair* added = nullptr;
        while (j < _added.size() && SameIds(_added[j], idA, idB)) added = &_added[j++];
        const Overlap* overlap = k < _overlaps.size() && SameIds(_overlaps[k], idA, idB) ? &_overlaps[k++] : nullptr;

        // Every condition is needed: a trigger pair must be confirmed by an overlap in each step,
        // and a heard pair needs a stay with fresh points. What is left is a resting solid pair
        // that costs only a copy.
        if (old && !old->dirty && !old->trigger && !added && !overlap && !listenersMayHaveChanged && !old->heard) {
            _current.push_back(*old);
            continue;
        }
        // The ids came from one of the three heads, so `overlap` is set whenever the other two are
        // null.
        Pair now = old ? *old : added ? *added : Pair{idA, idB, overlap->a, overlap->b, true, false, false, {}, 0, 0};
        now.dirty = false;
        now.firstContact = static_cast<std::uint32_t>(_nextPoints.size());
        now.contactCount = 0;
        now.relativeVelocity = {};
        bool touching;
        if (overlap) {
            // An overlap outranks solid contacts: a pair with both is treated as a trigger pair
            // and gathers no points.
            now.trigger = true;
            touching = true;
            now.heard = Listens(*now.a) || Listens(*now.b);
            if (now.heard) now.relativeVelocity = BodyVelocity(*now.b) - BodyVelocity(*now.a);
        } else {
            now.trigger = false;
            // Nothing began or ended on a solid pair that touched last time, so it still touches.
            // When nobody hears it, that saves the walk over the contact list; a trigger pair
            // without an overlap is checked for solid contacts instead.
            bool solidKnown = old && !old->trigger && !old->dirty && !added;
            now.heard = Listens(*now.a) || Listens(*now.b);
            if (now.heard) {
                // The present velocities serve for a pair that goes on touching. GatherContacts
                // replaces them when one of the contacts began with a recorded velocity.
                now.relativeVelocity = BodyVelocity(*now.b) - BodyVelocity(*now.a);
                touching = GatherContacts(now, true);
            } else {
                touching = solidKnown || GatherContacts(now, false);
            }
            now.contactCount = static_cast<std::uint32_t>(_nextPoints.size()) - now.firstContact;
            for (std::uint32_t p = now.firstContact; p < now.firstContact + now.contactCount; ++p)
                _nextPoints[p].relativeVelocity = now.relativeVelocity;
        }
        if (!touching) {
            now.relativeVelocity = {};
            now.contactCount = 0;
            // A pair without `old` never had an enter, so it gets no exit. Listeners are asked
            // again because one may have been added since the pair was last examined.
            if (old && (old->heard || Listens(*old->a) || Listens(*old->b)))
                push(old->trigger ? EventKind::TriggerExit : EventKind::CollisionExit, *old, false);
            continue;
        }
        if (!old) {
            if (now.heard) push(now.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, now, true);
        } else if (now.heard || old->heard) {
            // A collider switched between solid and trigger while touching ends one kind of touch
            // and begins the other, in that order.
            if (old->trigger != now.trigger) {
                push(old->trigger ? EventKind::TriggerExit : EventKind::CollisionExit, *old, false);
                push(now.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, now, true);
            } else if (now.heard) {
                // A listener that appears on a pair already touching comes in here, so the first
                // it hears is a stay, with no enter before it.
                push(now.trigger ? EventKind::TriggerStay : EventKind::CollisionStay, now, true);
            }
        }
        // The merge goes in rising order of ids, so `_current` comes out sorted and can serve as
        // `_pairs` for the binary searches.
        _current.push_back(now);
    }
    _added.clear();
    _pairs.swap(_current);
    // Must come before delivery, since the events' contact ranges refer to the new points.
    // Swapping keeps the storage of both vectors for the next step.
    _points.swap(_nextPoints);
}

// Takes the collider out of both lists, so that no pair keeps a pointer to its record. Pairs in
// `_pairs` leave an exit for Deliver to send; those still in `_added` had no enter and vanish
// silently.
void PhysicsSimulation::PurgePairs(ColliderRecord& c) {
    auto it = std::remove_if(_pairs.begin(), _pairs.end(), [&](const Pair& pair) {
        if (pair.a != &c && pair.b != &c) return false;
        // Queued whether or not the pair was heard; DeliverTo finds the receivers, if there are
        // some. `remove_if` tests each pair once, so a pair gives a single exit.
        _pendingExits.push_back({pair.trigger ? EventKind::TriggerExit : EventKind::CollisionExit,
                                 Ref<Collider2D>(pair.a->collider), Ref<Collider2D>(pair.b->collider),
                                 pair.relativeVelocity, 0u, 0u});
        return true;
    });
    _pairs.erase(it, _pairs.end());
    _added.erase(
        std::remove_if(_added.begin(), _added.end(), [&](const Pair& pair) { return pair.a == &c || pair.b == &c; }),
        _added.end());
}

void PhysicsSimulation::Deliver() {
    ENGINE_ASSERT(!_delivering, "contact delivery was entered again from a contact callback");
    _delivering = true;
    // Exits queued before this delivery go out ahead of the step's own events. The loop uses an
    // index, reads the size anew and copies the event because a callback that removes a collider
    // can append here through PurgePairs and move the storage.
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
    // Nothing is sent, not even an exit, once either collider is gone or about to be destroyed.
    if (!a || !b || a->destructionRequested() || b->destructionRequested()) return;
    bool exit = event.kind == EventKind::CollisionExit || event.kind == EventKind::TriggerExit;
    // An enter or stay is dropped when an earlier callback took one of the colliders out. An exit
    // passes, since leaving the simulation is itself a cause of exits.
    if (!exit && (!Find(*a) || !Find(*b))) return;
    // The records are looked up at each use: a callback may have taken either collider out.
    auto bodyOf = [this](const Collider2D& c) {
        // A collider that has left has no record and so yields a null body; its exit then reaches
        // only the behaviours on its own object.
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
    // Each side is told about the other: `collider`, `rigidbody`, `gameObject` and `transform`
    // describe b, and the `other` members describe the receiver a.
    seenByA.collider = b;
    seenByA.otherCollider = a;
    seenByA.rigidbody = bodyOf(*b);
    seenByA.otherRigidbody = bodyOf(*a);
    seenByA.gameObject = &b->gameObject();
    seenByA.transform = &b->transform();
    seenByA.relativeVelocity = event.relativeVelocity;
    // A view into `_points`, not a copy: the storage is reused by later steps, so a receiver that
    // wants to keep the points must copy them. An exit has a count of 0 and gets an empty view.
    seenByA.contacts = std::span<const ContactPoint2D>(_points.data() + event.firstContact, event.contactCount);
    DeliverTo(*a, seenByA.otherRigidbody, *b, event.kind, &seenByA);

    // One of a's callbacks may have taken b out. Its side of an enter or stay is then skipped,
    // while an exit still goes to both.
    if (!Find(*b) && !exit) return;
    // b gets its own copy of the points with directions reversed and colliders exchanged: a normal
    // of (0, 1) becomes (0, -1). Separation and impulses are the same from both sides. The buffer
    // is refilled for the next collision event.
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
    // An inactive collider object silences this whole side, including behaviours on the body's
    // object.
    if (!object.activeInHierarchy() || object.destructionRequested()) return;
    // The receivers are listed before the first call because a callback may add or remove
    // components while they are being walked. The list is a shared member, which works because
    // Deliver does not allow itself to be nested.
    _receivers.clear();
    auto gather = [&](GameObject& from) {
        for (const auto& component : from.components()) {
            if (component->IsBehaviour() && !component->destructionRequested())
                _receivers.push_back(static_cast<Behaviour*>(component.get()));
        }
    };
    gather(object);
    if (body && &body->gameObject() != &object && body->gameObject().activeInHierarchy()) gather(body->gameObject());
    // Shows after each callback whether the other collider still exists; once it is gone, the
    // remaining receivers are skipped.
    Ref<Collider2D> keepOther(&other);
    for (std::size_t i = 0; i < _receivers.size(); ++i) {
        // A receiver may deactivate the object (a projectile going back to its pool): the rest of
        // its behaviours hear nothing more of this contact.
        if (!object.activeInHierarchy()) break;
        Behaviour* receiver = _receivers[i];
        if (receiver->destructionRequested() || !keepOther) continue;
        // The three collision kinds read `collision`, which must then not be null; the trigger
        // kinds pass only the other collider, and their callers give null.
        switch (kind) {
        case EventKind::CollisionEnter:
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

// Answers from the pairs of the last update, trigger overlaps included. A contact begun since then
// waits in `_added` and does not count yet. The ids are put low first to match the stored keys, so
// the order of the arguments does not matter.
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
        // Uses the layer the other object has now, not the one kept on its record.
        if (other && mask.Contains(other->gameObject().layer())) return true;
    }
    return false;
}

bool PhysicsSimulation::IsTouchingLayers(const Rigidbody2D& body, LayerMask mask) const {
    for (const Pair& pair : _pairs) {
        // Pairs between two colliders of this same body are left out, so a body does not count as
        // touching itself. Either side of the pair may be the body, hence the mirrored test below.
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
