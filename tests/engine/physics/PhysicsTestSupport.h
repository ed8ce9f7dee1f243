/*
 * Gives each physics test a small world of its own, helpers to fill it and a component that
 * records contact callbacks as text. TestWorld sets the content folder and registers the test
 * components, and the fixture builds its harness from those options. A test makes objects, adds
 * bodies, colliders and logs to them, steps the harness, and then reads positions or counts log
 * entries. The helpers return references to the new components so that a test can go on
 * configuring them.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace physics_test {

using namespace engine;

// Writes every contact callback it receives as "<self> <event> <other>".
class ContactLog final : public Behaviour {
public:
    // Optional and not owned. The list must outlive the callbacks that write to it.
    std::vector<std::string>* shared = nullptr;
    std::vector<std::string> events;
    // Holds the points of the latest collision callback, exits included. Trigger callbacks carry
    // no contacts and leave it alone.
    std::vector<ContactPoint2D> lastContacts;
    Vector2 lastRelativeVelocity;

    void OnCollisionEnter2D(const Collision2D& c) override { Record("enter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { Record("stay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Record("exit", c); }
    void OnTriggerEnter2D(Collider2D& other) override { Add("trigger-enter", other.gameObject().name()); }
    void OnTriggerStay2D(Collider2D& other) override { Add("trigger-stay", other.gameObject().name()); }
    void OnTriggerExit2D(Collider2D& other) override { Add("trigger-exit", other.gameObject().name()); }

    int Count(const std::string& event) const {
        int n = 0;
        // Searching backward from position 0 tests only the start of the entry, and the added
        // space demands the whole event name.
        for (const auto& e : events) n += e.rfind(event + " ", 0) == 0 ? 1 : 0;
        return n;
    }

private:
    void Record(const char* what, const Collision2D& c) {
        lastContacts.assign(c.contacts.begin(), c.contacts.end());
        lastRelativeVelocity = c.relativeVelocity;
        Add(what, c.gameObject->name());
    }
    void Add(const char* what, const std::string& other) {
        events.push_back(std::string(what) + " " + other);
        // The shared list mixes several objects, so its entries start with the owner's name:
        // "Crate0 enter Ground" there is "enter Ground" in events.
        if (shared) shared->push_back(gameObject().name() + " " + what + " " + other);
    }
};

struct MaskHolder final : Behaviour {
    LayerMask mask;
};

inline void RegisterTestTypes(TypeRegistry& registry) {
    registry.Add<ContactLog, Behaviour>("ContactLog");
    registry.Add<MaskHolder, Behaviour>("MaskHolder").Field("mask", &MaskHolder::mask);
}

inline engine::testing::HarnessOptions TestWorld() {
    engine::testing::HarnessOptions options;
    // The macro must be a string literal, since it is joined to the path at compile time. Scene
    // and material paths in the tests are relative to this folder.
    options.contentRoot = PLATFORMER_SOURCE_DIR "/tests/engine/physics/data";
    options.registerTypes = RegisterTestTypes;
    return options;
}

class PhysicsTest : public ::testing::Test {
protected:
    // GoogleTest constructs a new fixture for every test, so each starts with a new harness.
    engine::testing::Harness h{TestWorld()};

    PhysicsWorld2D& world() { return *h.runtime().GetModule<PhysicsWorld2D>(); }
    int Layer(const char* name) { return h.runtime().project.NameToLayer(name); }

    GameObject& Make(const std::string& name, Vector2 position, const char* layer = "Default") {
        GameObject& o = h.Create(name);
        o.transform().SetPosition({position.x, position.y, 0});
        o.SetLayer(Layer(layer));
        return o;
    }
    BoxCollider2D& Box(GameObject& o, Vector2 size) {
        auto* box = o.AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return *box;
    }
    CircleCollider2D& Circle(GameObject& o, float radius) {
        auto* circle = o.AddComponent<CircleCollider2D>();
        circle->SetRadius(radius);
        return *circle;
    }
    // An object that never gets a body acts as a static collider, which is how the tests make
    // ground and walls.
    Rigidbody2D& Body(GameObject& o, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        auto* body = o.AddComponent<Rigidbody2D>();
        body->SetBodyType(type);
        return *body;
    }
    ContactLog& Log(GameObject& o) { return *o.AddComponent<ContactLog>(); }
    Vector2 Pos(GameObject& o) { return {o.transform().position().x, o.transform().position().y}; }
};

} // namespace physics_test
