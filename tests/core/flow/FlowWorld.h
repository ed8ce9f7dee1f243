#pragma once

#include "core/data/GameManagerDataSO.h"
#include "core/data/LevelDataSO.h"
#include "core/events/GameEvent.h"
#include "core/flow/GameManager.h"
#include "engine/scene/Scene.h"
#include "tests/core/saves/SaveWorld.h"

#include <string>
#include <vector>

// The game's own scenes in a headless world whose data folder is fresh for each test.
struct FlowWorld : SaveWorld {
    GameManagerDataSO* data() { return world.runtime().assets.Load<GameManagerDataSO>("data/GameManagerData.json"); }
    int activeScene() { return world.runtime().scenes.active().buildIndex(); }

    // Loads a build scene and runs its first frame, so that its game manager has started.
    GameManager& Enter(int buildIndex) {
        EXPECT_EQ(world.LoadScene(buildIndex), "");
        world.Step(1);
        GameManager* manager = GameManager::instance();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }

    // A channel with one listener, in the running scene, that counts how often it was raised.
    GameEvent* CountedEvent(const std::string& name, int& count) {
        auto* channel = Make<GameEvent>(name);
        auto& object = world.Create(name + "Listener");
        auto* listener = object.AddComponent<GameEventListener>();
        listener->SetEnabled(false);
        listener->Event = channel;
        listener->SetEnabled(true);
        listener->Response.AddListener(this, [&count] { ++count; });
        return channel;
    }

    // Steps until a scene change has led to `buildIndex` (or the frames run out); the scenes passed.
    std::vector<int> StepUntilScene(int buildIndex, int maxFrames = 300) {
        std::vector<int> seen{activeScene()};
        for (int i = 0; i < maxFrames && (seen.size() < 2 || activeScene() != buildIndex); ++i) {
            world.Step(1);
            if (activeScene() != seen.back()) seen.push_back(activeScene());
        }
        return seen;
    }
};
