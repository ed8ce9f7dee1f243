/*
 * Builds an enemy from a JSON entry with a compact "brain" block and checks the object tree that
 * results, or the message that refuses a faulty block. The tests parse the same text, two of them
 * alter the parsed copy, and all go through the fixture's Build. Build runs a SceneBuilder in the
 * test's own world and returns its error text, where empty means success. A caller that wants to
 * look at the tree passes a vector, which receives ownership of the objects.
 */
#include "enemies/ai/actions/ChaseAction.h"
#include "enemies/ai/actions/PatrolAction.h"
#include "enemies/ai/decisions/DistanceDecision.h"
#include "engine/scene/SceneBuilder.h"
#include "tests/enemies/EnemyWorld.h"

#include <gtest/gtest.h>

namespace {
using nlohmann::json;

// Patrol names Chase before Chase appears in the list, so names have to be resolved after the
// states are known. The limits differ: a target nearer than 4 starts the chase and one at 6 or
// more ends it, so at distance 5 whichever state is current stays.
const char* const kEnemy = R"({"objects": [
  {"id": "slime", "name": "Slime",
   "components": [{"type": "EnemyAIBrain", "fields": {"AIDelayTime": 2}}, {"type": "AIActionData"},
                  {"type": "AIMovementData"}],
   "brain": {
     "current": "Patrol", "default": "Patrol",
     "states": [
       {"name": "Patrol",
        "actions": [{"type": "PatrolAction", "fields": {"patrolAnimationState": 1}}],
        "transitions": [{"decisions": [{"type": "DistanceDecision", "fields": {"Distance": 4}}],
                         "true": "Chase"}]},
       {"name": "Chase",
        "actions": [{"type": "ChaseAction", "fields": {"runAnimationState": 2}}],
        "transitions": [{"decisions": [{"type": "DistanceDecision", "fields": {"Distance": 6}}],
                         "false": "Patrol"}]}]}}]})";

struct BrainAuthoringTest : ::testing::Test {
    engine::testing::Harness world{EnemyWorldOptions()};

    // Takes the objects whether or not the build succeeded, so a caller checks the returned text
    // before using them. Without a vector they stay with the builder, which ends with this call.
    std::string Build(const json& document, std::vector<std::unique_ptr<engine::GameObject>>* out = nullptr) {
        engine::SceneBuilder builder(world.runtime(), "inline.prefab.json");
        builder.Use(document);
        builder.BuildAll();
        if (out) *out = builder.TakeObjects();
        return builder.error();
    }
};

TEST_F(BrainAuthoringTest, TheCompactBlockBecomesTheLiteralTree) {
    std::vector<std::unique_ptr<engine::GameObject>> objects;
    ASSERT_EQ(Build(json::parse(kEnemy), &objects), "");
    ASSERT_EQ(objects.size(), 5u) << "the enemy, two states and a transition under each";
    engine::GameObject& root = *objects[0];
    auto* brain = root.GetComponent<EnemyAIBrain>();
    EXPECT_EQ(brain->AIDelayTime, 2.0f) << "the entry's own fields stay";
    ASSERT_TRUE(brain->CurrentState);
    EXPECT_EQ(brain->CurrentState->gameObject().name(), "Patrol");
    EXPECT_EQ(brain->DefaultState.Get(), brain->CurrentState.Get());
    EXPECT_EQ(&brain->CurrentState->transform().parent()->gameObject(), &root);

    // From here the test follows the references between components rather than positions in the
    // objects vector, so a link to the wrong state fails even if the right number of objects was
    // built.
    AIState& patrol = *brain->CurrentState;
    ASSERT_EQ(patrol.actions.size(), 1u);
    EXPECT_EQ(dynamic_cast<PatrolAction*>(patrol.actions[0].Get())->patrolAnimationState, 1);
    ASSERT_EQ(patrol.transitions.size(), 1u);
    AITransition& toChase = *patrol.transitions[0];
    EXPECT_EQ(&toChase.transform().parent()->gameObject(), &patrol.gameObject());
    EXPECT_EQ(toChase.gameObject().GetComponent<DistanceDecision>()->Distance, 4.0f);
    ASSERT_TRUE(toChase.PositiveResult);
    EXPECT_EQ(toChase.PositiveResult->gameObject().name(), "Chase");
    // Patrol's transition has no "false" key, and a missing key leaves the result empty instead of
    // falling back to a state.
    EXPECT_FALSE(toChase.NegativeResult);
    AIState& chase = *toChase.PositiveResult;
    EXPECT_EQ(chase.transitions[0]->NegativeResult.Get(), &patrol);
    EXPECT_NE(chase.gameObject().GetComponent<ChaseAction>(), nullptr);
}

TEST_F(BrainAuthoringTest, MistakesAreRefusedWithTheirPath) {
    struct Case {
        const char* pointer; // where in the enemy's brain block
        json value;
        const char* expected;
    };
    for (const Case& c : {
             Case{"/current", "Sleep", "/objects/0/brain/current: no state named 'Sleep' in this brain"},
             Case{"/states/1/name", "Patrol", "/objects/0/brain/states/1/name: state 'Patrol' named twice"},
             Case{"/states/0/actions/0/type", "DistanceDecision",
                  "/objects/0/brain/states/0/actions/0/type: 'DistanceDecision' is not a registered AIAction"},
             Case{"/states/0/transitions/0/decisions/0/type", "PatrolAction",
                  "/objects/0/brain/states/0/transitions/0/decisions/0/type: 'PatrolAction' is not a registered "
                  "AIDecision"},
             Case{"/states/0/transitions/0/true", "Nowhere",
                  "/objects/0/brain/states/0/transitions/0/true: no state named 'Nowhere' in this brain"},
             Case{"/states/0/actions/1", json{{"type", "PatrolAction"}},
                  "/objects/0/brain/states/0/actions/1/type: a second PatrolAction here"},
             Case{"/states/0/mood", "happy", "/objects/0/brain/states/0/mood: unknown key"},
             Case{"/states", json::array(), "/objects/0/brain/states: a brain needs at least one state"},
         }) {
        json document = json::parse(kEnemy);
        // The mutable operator[] of nlohmann::json creates what the pointer names when it is
        // absent. That is how index 1 appends a second action to a list of one, and how the
        // unknown key "mood" comes into being.
        document["objects"][0]["brain"][json::json_pointer(c.pointer)] = c.value;
        std::string error = Build(document);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.pointer << ": " << error;
        EXPECT_EQ(error.find("inline.prefab.json: "), 0u) << error;
    }
}

TEST_F(BrainAuthoringTest, AnEntryWithoutAnIdStillGetsItsTree) {
    json document = json::parse(kEnemy);
    document["objects"][0].erase("id");
    std::vector<std::unique_ptr<engine::GameObject>> objects;
    ASSERT_EQ(Build(document, &objects), "");
    EXPECT_EQ(objects[0]->GetComponent<EnemyAIBrain>()->CurrentState->gameObject().name(), "Patrol");
}
} // namespace
