/*
 * Rebuilds a live Box2D world, body by body and fixture by fixture, in a second b2World that is
 * stepped on its own. The constructor reaches the source world through PhysicsSimulation and
 * passes it to CopyWorld. After that, Step and contactCount touch only the copy, while
 * ContactCountOf reads the live world. Nothing keeps the two in step: a later change to one does
 * not show in the other.
 */
#include "engine/physics/BareWorldCopy.h"

#include "engine/Runtime.h"
#include "engine/physics/PhysicsSimulation.h"
#include "engine/physics/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <map>
#include <vector>

namespace engine {

namespace {
// Made in the engine's own order (bodies as created, then the walls' fixtures, then the others'),
// so that both worlds find their contacts in the same order and go through the same motion.
std::unique_ptr<b2World> CopyWorld(b2World& from) {
    auto to = std::make_unique<b2World>(from.GetGravity());
    // Box2D lists bodies and fixtures newest first.
    std::vector<b2Body*> bodies;
    for (b2Body* body = from.GetBodyList(); body; body = body->GetNext()) bodies.push_back(body);
    std::reverse(bodies.begin(), bodies.end());
    // Maps each source body to its copy, so that the fixture passes below can find where a fixture
    // belongs.
    std::map<b2Body*, b2Body*> copies;
    for (b2Body* body : bodies) {
        b2BodyDef def;
        def.type = body->GetType();
        def.position = body->GetPosition();
        def.angle = body->GetAngle();
        def.linearVelocity = body->GetLinearVelocity();
        def.angularVelocity = body->GetAngularVelocity();
        def.fixedRotation = body->IsFixedRotation();
        def.allowSleep = body->IsSleepingAllowed();
        def.awake = body->IsAwake();
        def.gravityScale = body->GetGravityScale();
        def.linearDamping = body->GetLinearDamping();
        def.angularDamping = body->GetAngularDamping();
        def.bullet = body->IsBullet();
        copies[body] = to->CreateBody(&def);
    }
    auto copyFixtures = [&](b2Body* body) {
        std::vector<b2Fixture*> fixtures;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
        // Walking the newest-first list backwards gives the order of creation.
        for (auto it = fixtures.rbegin(); it != fixtures.rend(); ++it) {
            b2FixtureDef fd;
            // CreateFixture clones the shape it is given, so the copy never shares a shape with
            // the source.
            fd.shape = (*it)->GetShape();
            fd.density = (*it)->GetDensity();
            fd.friction = (*it)->GetFriction();
            fd.restitution = (*it)->GetRestitution();
            fd.restitutionThreshold = (*it)->GetRestitutionThreshold();
            fd.isSensor = (*it)->IsSensor();
            copies[body]->CreateFixture(&fd);
        }
        // This has to follow the fixtures: CreateFixture works the mass out again from the
        // densities, which would overwrite a mass set by hand on the source body.
        if (body->GetType() == b2_dynamicBody) {
            b2MassData mass;
            body->GetMassData(&mass);
            copies[body]->SetMassData(&mass);
        }
    };
    // Two passes put static bodies' fixtures first. With bodies created as dynamic A, static W,
    // dynamic B, the fixtures are made for W, A, B.
    for (b2Body* body : bodies) {
        if (body->GetType() == b2_staticBody) copyFixtures(body);
    }
    for (b2Body* body : bodies) {
        if (body->GetType() != b2_staticBody) copyFixtures(body);
    }
    return to;
}

} // namespace

BareWorldCopy::BareWorldCopy(PhysicsWorld2D& world) {
    PhysicsSimulation* simulation = PhysicsSimulation::Of(world);
    _world = CopyWorld(simulation->box2d());
}

BareWorldCopy::~BareWorldCopy() = default;

void BareWorldCopy::Step(float dt, int velocityIterations, int positionIterations) {
    _world->Step(dt, velocityIterations, positionIterations);
}

// Box2D pairs up new fixtures inside a step, so this is 0 until the first Step.
int BareWorldCopy::contactCount() const { return _world->GetContactCount(); }

int BareWorldCopy::ContactCountOf(PhysicsWorld2D& world) {
    return PhysicsSimulation::Of(world)->box2d().GetContactCount();
}

} // namespace engine
