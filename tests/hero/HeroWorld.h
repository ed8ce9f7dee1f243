#pragma once

#include "core/data/AgentDataSO.h"
#include "core/data/AgentInputDataSO.h"
#include "engine/input/InputSystem.h"
#include "engine/object/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "hero/Agent.h"
#include "hero/states/State.h"
#include "hero/states/StateFactory.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

#include <string>

// A level scene with the hero prefab in it, stepped frame by frame, with the hero's input keys.
class HeroWorld : public ::testing::Test {
protected:
    void Load(const std::string& scene = "../tests/hero/data/Flat.scene.json") {
        ASSERT_EQ(world.LoadScene(scene), "");
        agent = world.runtime().FindObjectOfType<Agent>();
        ASSERT_NE(agent, nullptr);
        world.Step(30); // the first fall onto the ground
    }
    void SetUp() override { Load(); }
    void TearDown() override {
        // The counter lives in an asset shared by every test of the run.
        if (agent && agent->agentData) agent->agentData->jumpCount = 0;
    }

    engine::InputSystem& input() { return *world.runtime().GetModule<engine::InputSystem>(); }
    void Key(const char* key, bool down) { input().QueueKey(key, down); }
    void Tap(const char* key) {
        Key(key, true);
        world.Step();
        Key(key, false);
        world.Step();
    }
    State* Kind(StateType type) { return agent->stateFactory->GetState(type); }
    bool In(StateType type) { return agent->currentState.Get() == Kind(type); }
    std::string StateName() {
        StateType kind{};
        return agent->stateFactory->KindOf(agent->currentState.Get(), kind) ? StateTypeName(kind) : "none";
    }
    engine::Vector3 Position() { return agent->transform().position(); }
    void Teleport(engine::Vector3 at) { agent->transform().SetPosition(at); }
    engine::Vector2 Velocity() { return agent->rb2d->velocity(); }
    AgentDataSO& Data() { return *agent->agentData; }

    engine::testing::Harness world{CoreWorld()};
    Agent* agent = nullptr;
};
