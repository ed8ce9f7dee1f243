/*
 * Declares the data asset and behaviours the engine tests load, plus the two functions that make
 * them available. A test builds a Harness from TestWorld, whose options carry RegisterTestTypes,
 * and then finds or adds these components in that world.
 */
#pragma once

#include "engine/asset/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/testing/Harness.h"

#include <string>
#include <vector>

// Small types the engine tests load from scene files and drive.
class ProbeAsset : public engine::DataAsset {
public:
    float speed = 0.0f;
};

class Probe : public engine::Behaviour {
public:
    int count = 0;
    std::string label;
    float speed = 0.0f;
    engine::Vector2 offset;
    engine::Color tint;
    ProbeAsset* asset = nullptr;
    engine::Ref<Probe> friend_;
    engine::Ref<engine::GameObject> target;
    engine::Event<int> onHit;

    // Takes the same int that onHit carries, while Bump takes nothing, so the event can be bound
    // to methods of both shapes.
    void AddCount(int amount) { count += amount; }
    void Bump() { ++count; }
};

// Records its lifecycle calls into a shared journal.
class Recorder : public engine::Behaviour {
public:
    // Shared by all recorders, so entries from different objects stay in call order. The vector is
    // not owned: reset this to null before it goes away.
    static inline std::vector<std::string>* journal = nullptr;
    std::string id = "r";

    void Note(const char* what) {
        // Without a journal the call is dropped. With the default id, Awake is stored as
        // "r.Awake".
        if (journal) journal->push_back(id + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

void RegisterTestTypes(engine::TypeRegistry& registry);
engine::testing::HarnessOptions TestWorld();
