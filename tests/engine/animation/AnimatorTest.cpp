#include "engine/animation/Animator.h"
#include "engine/Runtime.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// Receives clip events the way the hero's animation relay does.
class ClipListener : public Behaviour {
public:
    int actions = 0;
    std::vector<int> hits;
    std::vector<std::string> said;
    std::vector<float> scales;
    // Called by name from clip events, so renaming a method here means changing the registration
    // below and the clip files.
    void InvokeAnimationAction() { ++actions; }
    void Hit(int amount) { hits.push_back(amount); }
    void Say(std::string text) { said.push_back(std::move(text)); }
    void Scale(float factor) { scales.push_back(factor); }
};

// Registers the listener under the names that scene and clip files use. Hit, Say and Scale cover
// an integer, a text and a float argument.
void RegisterAnimationTestTypes(TypeRegistry& registry) {
    registry.Add<ClipListener, Behaviour>("ClipListener")
        .Method("InvokeAnimationAction", &ClipListener::InvokeAnimationAction)
        .Method("Hit", &ClipListener::Hit)
        .Method("Say", &ClipListener::Say)
        .Method("Scale", &ClipListener::Scale);
}

engine::testing::HarnessOptions AnimationWorld() {
    engine::testing::HarnessOptions options;
    // Points at the tests' own data folder, so these tests do not depend on the game's content.
    options.contentRoot = PLATFORMER_SOURCE_DIR "/tests/engine/animation/data";
    options.registerTypes = RegisterAnimationTestTypes;
    return options;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(world.LoadScene("scenes/Hero.scene.json"), "");
        animator = world.Find<Animator>("Hero");
        listener = world.Find<ClipListener>("Hero");
        renderer = world.Find<SpriteRenderer>("Hero");
        ASSERT_NE(animator, nullptr);
        // The callbacks write to one shared journal, so it shows exits and enters in the order
        // they happened. They are attached before the first step, and so before any test changes
        // the state.
        animator->onStateEnter.Add(this, [this](const std::string& s) { journal.push_back("enter " + s); });
        animator->onStateExit.Add(this, [this](const std::string& s) { journal.push_back("exit " + s); });
    }
    // Reads what the renderer would show, not what the animator believes, and answers "none" when
    // the sprite has been cleared.
    std::string Frame() const { return renderer->sprite ? renderer->sprite->name() : "none"; }

    engine::testing::Harness world{AnimationWorld()};
    Animator* animator = nullptr;
    ClipListener* listener = nullptr;
    SpriteRenderer* renderer = nullptr;
    std::vector<std::string> journal;
};
} // namespace

TEST_F(AnimatorTest, StartsInTheDefaultStateAndFollowsParameterTransitions) {
    world.Step();
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(Frame(), "Idle_0");
    world.Step(6); // 0.1 s: the second idle frame
    EXPECT_EQ(Frame(), "Idle_1");

    animator->SetInteger("AnimState", 1);
    world.Step();
    EXPECT_EQ(animator->currentStateName(), "Run");
    EXPECT_EQ(Frame(), "Run_0");

    // "Any" reaches Die from Run, and does not re-enter Die while the value stays.
    animator->SetInteger("AnimState", 4);
    // The value stays 4 for 30 steps, so the condition for Die holds at each one, yet only one
    // enter may be recorded. Half a second is also well past the end of the clip.
    world.Step(30);
    EXPECT_EQ(animator->currentStateName(), "Die");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "enter Die"), 1);
    EXPECT_EQ(Frame(), "Die_1"); // a clip that does not loop holds its last frame
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
}

// Set at a component's start, before the animator has stepped: the value holds, and the first step
// goes through the default state to the state it asks for.
TEST_F(AnimatorTest, AParameterSetBeforeTheFirstStepHolds) {
    animator->SetInteger("AnimState", 1);
    world.Step();
    EXPECT_EQ(animator->GetInteger("AnimState"), 1);
    EXPECT_EQ(animator->currentStateName(), "Run");
}

TEST_F(AnimatorTest, TriggerAndExitTimeTransitions) {
    world.Step();
    animator->SetTrigger("Hurt");
    // Triggers are consumed when a transition takes them, which here happens in this one step.
    world.Step();
    EXPECT_EQ(animator->currentStateName(), "Hit");
    EXPECT_FALSE(animator->GetBool("Hurt")); // used up
    // 5 steps are 0.083 s, still inside the clip; the next 3 bring it to 0.133 s, past its end.
    world.Step(5);
    EXPECT_EQ(animator->currentStateName(), "Hit");
    world.Step(3); // past the 0.1 s clip: back to Idle on its exit time
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, PlayRestartsFromTheBeginningWithEnterAndExit) {
    world.Step();
    animator->SetInteger("AnimState", 1); // else Run goes straight back to Idle
    animator->Play("Run");
    // 12 steps are 0.2 s of a 0.4 s clip, about 0.5. The limit of 0.4 leaves room for a step more
    // or less.
    world.Step(12);
    EXPECT_GT(animator->normalizedTime(), 0.4f);
    // Drops the entries of the first Play, so that only the restart is compared.
    journal.clear();
    animator->Play("Run");
    // Read without a step in between: Play resets the time, reports exit and enter, and sets the
    // first sprite before it returns.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"exit Run", "enter Run"}));
    EXPECT_EQ(Frame(), "Run_0");
    EXPECT_FLOAT_EQ(animator->currentClipLength(), 0.4f);

    // An unknown state changes nothing and says so.
    animator->Play("Player_Nowhere");
    EXPECT_EQ(animator->currentStateName(), "Run");
    EXPECT_TRUE(world.LogContains("Player_Nowhere"));
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndADisabledAnimatorStandsStill) {
    world.Step();
    animator->SetInteger("AnimState", 1); // else Run goes straight back to Idle
    animator->Play("Run");
    animator->speed = 2;
    world.Step(6); // 0.1 s at double speed of a 0.4 s clip
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4f);

    animator->SetEnabled(false);
    // If the disabled animator still wrote its frame, this null would be replaced within the 10
    // steps.
    renderer->sprite = nullptr; // code draws its own frames meanwhile
    world.Step(10);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4f);
    EXPECT_EQ(Frame(), "none");
    animator->SetEnabled(true);
    // Once enabled again, the animator must write its sprite by itself, without a state change to
    // prompt it.
    world.Step();
    EXPECT_NE(Frame(), "none");
}

TEST_F(AnimatorTest, UnscaledAnimatorPlaysWhileTheGameIsPaused) {
    world.Step();
    animator->SetInteger("AnimState", 1); // else Run goes straight back to Idle
    animator->Play("Run");
    world.runtime().time.timeScale = 0;
    // With a time scale of 0 the steps still run but game time stands still, so the clip must not
    // move.
    world.Step(6);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f);
    animator->updateMode = Animator::UpdateMode::UnscaledTime;
    // 6 steps are 0.1 s of real time, a quarter of the 0.4 s clip.
    world.Step(6);
    EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-4f);
}

TEST_F(AnimatorTest, ClipEventsReachTheObjectsComponentsOncePerPass) {
    world.Step();
    animator->SetInteger("AnimState", 1); // else Run goes straight back to Idle
    animator->Play("Run");
    world.Step(11); // 0.183 s: the action at 0.2 s not yet
    EXPECT_EQ(listener->actions, 0);
    EXPECT_EQ(listener->scales, (std::vector<float>{2.0f})); // an integer argument reaches a float method
    // 13 steps are 0.217 s, just past the action at 0.2 s.
    world.Step(2);
    EXPECT_EQ(listener->actions, 1);
    // 37 steps are 0.617 s, so the second pass has crossed its own action at 0.6 s. Scale has
    // fired a second time too, once in each pass.
    world.Step(24); // one more loop of 0.4 s
    EXPECT_EQ(listener->actions, 2);
    EXPECT_EQ(listener->scales.size(), 2u);

    // The clip that does not loop fires its end event once, with its argument.
    animator->Play("Die");
    // 40 steps are about 0.67 s, several times the length of the clip, so an event that repeated
    // after the end would show up here.
    world.Step(40);
    EXPECT_EQ(listener->hits, (std::vector<int>{3}));
    EXPECT_EQ(listener->said, (std::vector<std::string>{"halfway"}));
}

TEST_F(AnimatorTest, RebindResetsParametersAndState) {
    world.Step();
    animator->SetInteger("AnimState", 1);
    world.Step(3);
    EXPECT_EQ(animator->currentStateName(), "Run");
    // No step follows, so the parameter, the state and the time must be back to their starting
    // values when the call returns.
    animator->Rebind();
    EXPECT_EQ(animator->GetInteger("AnimState"), 0);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f);
}

namespace {
// Writes what its state tells it.
class StateRecorder : public StateMachineBehaviour {
public:
    std::vector<std::string> calls;
    // Negative, which no reported time is, so a recorder that was never updated can be told from
    // one updated at 0.
    float lastTime = -1.0f;
    void OnStateEnter(Animator&) override { calls.push_back("enter"); }
    void OnStateUpdate(Animator&, float normalizedTime) override {
        // Folds a run of updates into one entry, so the expected list does not depend on the
        // number of frames.
        if (calls.empty() || calls.back() != "update") calls.push_back("update");
        lastTime = normalizedTime;
    }
    void OnStateExit(Animator&) override { calls.push_back("exit"); }
};
} // namespace

TEST_F(AnimatorTest, StateBehavioursHearTheirOwnStateOnly) {
    GameObject& platform = world.Create("Platform");
    platform.AddComponent<SpriteRenderer>();
    auto* onDie = platform.AddComponent<StateRecorder>();
    // The name ties the recorder to one state of the animator on the same object. It is set before
    // the first step, ahead of any state change the test makes.
    onDie->state = "Die";
    auto* onRun = platform.AddComponent<StateRecorder>();
    onRun->state = "Run";
    auto* own = platform.AddComponent<Animator>();
    // Shares the hero's controller but keeps its own parameters: setting AnimState on this
    // animator does not set it on the hero's.
    own->SetController(animator->controller);
    world.Step();
    own->SetInteger("AnimState", 4);
    world.Step(30); // 0.5 s into a 0.2 s clip that does not loop
    EXPECT_EQ(onDie->calls, (std::vector<std::string>{"enter", "update"}));
    // 0.5 / 0.2 is 2.5. The tolerance of 0.1 is 0.02 s of this clip, a little more than one step.
    EXPECT_NEAR(onDie->lastTime, 0.5f / 0.2f, 0.1f) << "goes on past 1";
    EXPECT_FLOAT_EQ(own->normalizedTime(), 1.0f) << "the animator itself holds the last frame";
    own->Play("Idle");
    EXPECT_EQ(onDie->calls.back(), "exit");
    // The shared controller does have a Run state, but this animator never entered it.
    EXPECT_TRUE(onRun->calls.empty());
}

TEST(AnimatorDataTest, BadControllersAndClipsGiveLoadErrorsNamingTheFile) {
    engine::testing::Harness world(AnimationWorld());
    struct Case {
        const char* path;
        std::vector<const char*> parts;
    };
    // Each row lists pieces that must all occur in the error: the file, and where possible the
    // JSON path and the offending value. A broken reference must name both the file that holds it
    // and the one it points to.
    const Case cases[] = {
        {"bad/unknown-state.controller.json",
         {"bad/unknown-state.controller.json", "/transitions/0/to", "'Player_Dash'"}},
        {"bad/unknown-default.controller.json", {"bad/unknown-default.controller.json", "/defaultState", "'Nowhere'"}},
        {"bad/unknown-parameter.controller.json", {"bad/unknown-parameter.controller.json", "'Speed'"}},
        {"bad/missing-clip.controller.json", {"bad/missing-clip.controller.json", "anims/nowhere.anim.json"}},
        {"bad/exit-time.controller.json", {"bad/exit-time.controller.json"}},
        {"bad/missing-sheet.anim.json", {"bad/missing-sheet.anim.json", "sprites/gone.sheet.json"}},
        {"bad/wrong-type.anim.json", {"bad/wrong-type.anim.json", "/frameRate"}},
        {"anims/absent.controller.json", {"animator controller 'anims/absent.controller.json' not found"}},
        {"bad/unknown-tag.anim.json", {"bad/unknown-tag.anim.json", "/tag", "no tag 'Jump'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        // Loads without naming an asset type, so one loop serves clips and controllers alike. A
        // failed load returns null and puts its reason in error.
        EXPECT_EQ(world.runtime().assets.Load(c.path, nullptr, error), nullptr);
        for (const char* part : c.parts) EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

TEST(AnimatorDataTest, ClipEventWithoutAReceiverFailsTheSceneLoad) {
    engine::testing::Harness world(AnimationWorld());
    std::string error = world.LoadScene("scenes/EventMethod.scene.json");
    EXPECT_NE(error.find("scenes/EventMethod.scene.json"), std::string::npos) << error;
    EXPECT_NE(error.find("bad/event.controller.json#Idle"), std::string::npos) << error;
    EXPECT_NE(error.find("'NoSuchMethod'"), std::string::npos) << error;
    // A failed load must not leave a half-built scene behind.
    EXPECT_EQ(world.Find("Hero"), nullptr);
}

TEST(AnimatorDataTest, AnimatorMadeInCodeLogsAMissingReceiverInsteadOfCrashing) {
    engine::testing::Harness world(AnimationWorld());
    GameObject& hero = world.Create("Hero");
    hero.AddComponent<SpriteRenderer>();
    auto* animator = hero.AddComponent<Animator>();
    // Here the controller is attached after the object was built, so no scene load can check its
    // events. The missing method comes to light only when the event fires, and is logged.
    animator->SetController(world.runtime().assets.Load<AnimatorController>("bad/event.controller.json"));
    ASSERT_NE(animator->controller, nullptr);
    world.Step(2);
    EXPECT_TRUE(world.LogContains("'NoSuchMethod'"));
}

TEST(AnimatorDataTest, ClipFromASheetTagTakesItsFramesAndDurations) {
    engine::testing::Harness world(AnimationWorld());
    auto* clip = world.runtime().assets.Load<AnimationClip>("anims/run-tag.anim.json");
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->frames.size(), 4u);
    EXPECT_EQ(clip->frames[0].sprite->name(), "Run_0");
    EXPECT_EQ(clip->frames[3].sprite->name(), "Run_3");
    EXPECT_FLOAT_EQ(clip->frames[0].duration, 0.05f);
    EXPECT_FLOAT_EQ(clip->frames[1].duration, 0.15f);
    EXPECT_FLOAT_EQ(clip->frames[2].duration, 0.1f); // no duration in the sheet: 1 / frameRate
    // 0.05 + 0.15 + 0.1 leaves 0.1 for the fourth frame.
    EXPECT_FLOAT_EQ(clip->length(), 0.4f);
    // The first frame ends at 0.05 s, so 0.06 s already falls in the second. Frames of equal
    // length would still give Run_0.
    EXPECT_EQ(clip->SpriteAt(0.06f)->name(), "Run_1");
}

// A looping clip far shorter than a frame: its events fire a bounded number of times per frame,
// and the step ends (it once ran a pass per length crossed, which never ends).
TEST_F(AnimatorTest, ClipMuchShorterThanAFrameFiresBoundedAndEnds) {
    // Replaces the controller the scene gave the hero; the listener on the same object counts the
    // events.
    animator->SetController(world.runtime().assets.Load<AnimatorController>("anims/blink.controller.json"));
    ASSERT_NE(animator->controller, nullptr);
    world.Step(3);
    EXPECT_GE(listener->actions, 1);
    // At most 17 events for each of the 3 steps, while the check above makes sure that the bound
    // does not swallow them altogether.
    EXPECT_LE(listener->actions, 3 * 17);
}
