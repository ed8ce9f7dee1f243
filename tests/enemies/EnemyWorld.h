#pragma once

#include "core/framework/GameLogicSingletonComponent.h"
#include "enemies/ai/AIAbstractData.h"
#include "enemies/ai/AIBlackboard.h"
#include "enemies/ai/AIState.h"
#include "enemies/ai/AITransition.h"
#include "enemies/ai/EnemyAIBrain.h"
#include "engine/testing/Harness.h"
#include "interface/GameTypes.h"

#include <string>
#include <vector>

// A headless world with every game type and the game's content, and an update registry.
inline engine::testing::HarnessOptions EnemyWorldOptions() {
    engine::testing::HarnessOptions options;
    options.contentRoot = PLATFORMER_CONTENT_DIR;
    options.registerTypes = RegisterGameTypes;
    return options;
}

// Writes its name to a shared log each time it runs.
class LoggingAction : public AIAction {
public:
    std::vector<std::string>* log = nullptr;
    std::string label;
    std::function<void()> also;
    void TakeAction() override {
        if (log) log->push_back(label);
        if (also) also();
    }
};

// Answers what it is told to, and writes its name to a shared log when asked.
class ScriptedDecision : public AIDecision {
public:
    std::vector<std::string>* log = nullptr;
    std::string label;
    bool answer = false;
    bool MakeADecision() override {
        if (log) log->push_back(label);
        return answer;
    }
};

// Builds an enemy's brain tree in code: root with brain and blackboard, states as children,
// transitions as their children with decisions on the transition's own object.
struct BrainBuilder {
    engine::testing::Harness& world;
    engine::GameObject& root;
    EnemyAIBrain* brain;

    BrainBuilder(engine::testing::Harness& w, const std::string& name, engine::Transform* parent = nullptr)
        : world(w), root(w.Create(name)) {
        if (parent) root.transform().SetParent(parent);
        brain = root.AddComponent<EnemyAIBrain>();
        root.AddComponent<AIActionData>();
        root.AddComponent<AIMovementData>();
    }

    AIState& State(const std::string& name) {
        engine::GameObject& object = world.Create(root.name() + "/" + name);
        object.transform().SetParent(&root.transform());
        return *object.AddComponent<AIState>();
    }

    template <class A> A& Action(AIState& state) {
        A* action = state.gameObject().AddComponent<A>();
        state.actions.emplace_back(action);
        return *action;
    }

    // A transition whose decisions answer as given, in order.
    AITransition& Transition(AIState& from, std::vector<bool> answers, AIState* onTrue, AIState* onFalse,
                             std::vector<std::string>* log = nullptr, const std::string& label = "T") {
        engine::GameObject& object = world.Create(from.gameObject().name() + "/" + label);
        object.transform().SetParent(&from.transform());
        for (std::size_t i = 0; i < answers.size(); ++i) {
            auto* decision = object.AddComponent<ScriptedDecision>();
            decision->answer = answers[i];
            decision->log = log;
            decision->label = label + "." + std::to_string(i);
        }
        auto* transition = object.AddComponent<AITransition>();
        transition->PositiveResult = onTrue;
        transition->NegativeResult = onFalse;
        from.transitions.emplace_back(transition);
        return *transition;
    }
};
