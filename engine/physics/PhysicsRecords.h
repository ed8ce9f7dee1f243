#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics/FixtureInfo.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace engine {

class Collider2D;
class PhysicsSimulation;
class Rigidbody2D;

// What the simulation keeps for a Rigidbody2D while it is in the world. The simulation owns the
// record; the component holds a pointer to it, which the simulation clears through `slot` when
// it lets the record go.
struct BodyRecord {
    Rigidbody2D* rigidbody = nullptr;
    PhysicsSimulation* simulation = nullptr;
    BodyRecord** slot = nullptr;
    b2Body* body = nullptr;
    std::uint64_t syncedVersion = 0; // the transform version the body last matched
    float writtenAngle = 0.0f;
    Vector2 writtenPosition;
    Vector2 savedVelocity; // restored after a move-position step
    float savedAngularVelocity = 0.0f;
    bool hasMoveTarget = false;
    bool hasMoveRotation = false;
    Vector2 moveTarget;
    float moveRotation = 0.0f;
    Vector2 frozenPosition;
};

// What the simulation keeps for a Collider2D while it is in the world; owned like BodyRecord.
struct ColliderRecord {
    Collider2D* collider = nullptr;
    PhysicsSimulation* simulation = nullptr;
    ColliderRecord** slot = nullptr;
    Rigidbody2D* rigidbody = nullptr; // attached body component, if any
    BodyRecord* bodyRecord = nullptr; // its record
    b2Body* body = nullptr;           // what the fixtures hang on
    b2Body* ownBody = nullptr;        // static body made for a collider without a rigidbody
    std::vector<FixtureInfo> fixtures;
    bool shapeDirty = true;
    bool attachDirty = true;
    bool queued = false;
    int layer = 0;
    std::uint64_t listenStep = ~0ull;
    bool listens = false;
    bool watched = false; // in the simulation's list of triggers with contacts in Box2D
    std::uint64_t syncedVersion = 0;
    float affine[6] = {1, 0, 0, 1, 0, 0}; // collider local to body local, game units
};

} // namespace engine
