/*
 * Drives a lever switch, a gate, a camera pan and two event relays frame by frame in a test world
 * and checks what they report. The main path is a chain of events: a thrown switch sends its
 * target and an action to the pan, the pan's arrival raises the gate, and the gate's opening end
 * sends the camera back. GameSequenceActive in the shared game data marks that chain as running:
 * the throw sets it and the camera's return clears it. Because the switch answers about a second
 * after the throw, the tests step time before they look at the recorded actions.
 */
#include "core/data/LevelIdentityAssets.h"
#include "core/events/GameBoolEvent.h"
#include "core/events/SwitchGameEvent.h"
#include "core/values/StringVariable.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FollowCamera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/world/LevelObjectWorld.h"
#include "world/motion/ShakeTransform.h"
#include "world/switches/CameraSequenceController.h"
#include "world/switches/Gate.h"
#include "world/switches/SequenceRelays.h"
#include "world/switches/SwitchController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
struct SwitchTest : LevelObjectWorld {
    // Values the button event has sent, in order: true offers the button, false withdraws it.
    std::vector<bool> buttonShown;
    // Actions received from SwitchOnEvent. It stays empty until a test adds its own listener,
    // because MakeSwitch leaves that event unwired.
    std::vector<std::string> actions;

    // Builds a switch at the origin that reacts to the Player layer, and records its button event
    // in buttonShown. SwitchOnEvent is left without listeners on purpose, since a switch behaves
    // differently when nothing answers it.
    SwitchController& MakeSwitch(bool multi = false) {
        auto& object = world.Create("levelobj_switch");
        object.transform().SetPosition({0, 0, 0});
        auto* lever = object.AddComponent<SwitchController>();
        lever->gameData = data();
        lever->player = engine::LayerMask::GetMask("Player");
        lever->multiSwitch = multi;
        auto* button = Make<GameBoolEvent>("button" + std::to_string(++_made));
        lever->ActivateSwitchEvent = button;
        auto& listenerObject = world.Create("OnButton");
        auto* listener = listenerObject.AddComponent<GameBoolEventListener>();
        // The listener is off while its Event is assigned, so that it is enabled with the event
        // already in place.
        listener->SetEnabled(false);
        listener->Event = button;
        listener->SetEnabled(true);
        listener->TriggerBool.AddListener(this, [this](bool shown) { buttonShown.push_back(shown); });
        return *lever;
    }
    // Counter that keeps asset names distinct within a test. The difficulty variables of the
    // counting test draw on it too.
    int _made = 0;
};
} // namespace

TEST_F(SwitchTest, StandingAtASwitchOffersItsButtonAndAThrownOneTimeSwitchOffersNothingMore) {
    SwitchController& lever = MakeSwitch();
    lever.SwitchOnEvent.AddListener(this,
                                    [this](engine::GameObject*, std::string action) { actions.push_back(action); });
    // The hero starts 40 units off, so the first steps prove that no button is offered without
    // contact.
    auto& hero = Box("Hero", {40, 0, 0}, {1, 1}, "Player");
    world.Step(2);
    EXPECT_TRUE(buttonShown.empty());
    hero.transform().SetPosition({2, 0, 0});
    world.Step(3);
    EXPECT_EQ(buttonShown, std::vector<bool>{true});
    hero.transform().SetPosition({40, 0, 0});
    world.Step(3);
    hero.transform().SetPosition({2, 0, 0});
    world.Step(3);
    // Leaving added the false and coming back added the second true.
    EXPECT_EQ(buttonShown, (std::vector<bool>{true, false, true}));

    lever.TriggerSwitch();
    EXPECT_TRUE(data()->GameSequenceActive);
    // The throw itself withdraws the button, although the hero is still standing at the switch.
    EXPECT_EQ(buttonShown.back(), false);
    world.StepSeconds(1.05f);
    EXPECT_EQ(actions, std::vector<std::string>{"on"});
    // A one-time switch: leaving and coming back offers nothing, and throwing it again does nothing.
    data()->GameSequenceActive = false;
    hero.transform().SetPosition({40, 0, 0});
    world.Step(3);
    hero.transform().SetPosition({2, 0, 0});
    world.Step(3);
    // The fourth entry came from the throw. Leaving and returning add one more false but no true,
    // so the button is not offered again.
    EXPECT_EQ(buttonShown, (std::vector<bool>{true, false, true, false, false}));
    // GameSequenceActive was cleared by hand above, so a second throw that wrongly started a
    // sequence would show up in the flag as well as in the actions.
    lever.TriggerSwitch();
    world.StepSeconds(1.05f);
    EXPECT_EQ(actions.size(), 1u);
    EXPECT_FALSE(data()->GameSequenceActive);
}

TEST_F(SwitchTest, AMultiSwitchGivesOnThenOffAndAnUnwiredSwitchLocksNothing) {
    SwitchController& lever = MakeSwitch(true);
    lever.TriggerSwitch();
    // No response is wired: nothing would ever end the sequence, so none starts.
    EXPECT_FALSE(data()->GameSequenceActive);
    // The state still flips without a listener, which is why the first action heard below is "off"
    // and not "on".
    EXPECT_TRUE(lever.isSwitched());

    lever.SwitchOnEvent.AddListener(this,
                                    [this](engine::GameObject*, std::string action) { actions.push_back(action); });
    lever.TriggerSwitch();
    world.StepSeconds(1.05f);
    lever.TriggerSwitch();
    world.StepSeconds(0.5f);
    // Half a second after the third throw its action is still pending, so the list holds just the
    // second throw's "off". The next 0.6 seconds bring the wait to 1.1 and let "on" through.
    EXPECT_EQ(actions, std::vector<std::string>{"off"});
    world.StepSeconds(0.6f);
    EXPECT_EQ(actions, (std::vector<std::string>{"off", "on"}));
}

TEST_F(SwitchTest, ThrowingTheSwitchPansToTheGateOpensItAndPansBack) {
    auto& hero = Box("Hero", {0, 10, 0}, {1, 1}, "Player");
    auto& mainRig = world.Create("MainCamera");
    auto* mainCamera = mainRig.AddComponent<engine::FollowCamera>();
    mainCamera->follow.Reset(&hero.transform());
    // Without damping the camera sits exactly on what it follows, so its x can be compared with
    // the gate's 60.
    mainCamera->damping = {0, 0};
    auto& secondaryRig = world.Create("SequenceCamera");
    auto* secondary = secondaryRig.AddComponent<engine::FollowCamera>();
    secondary->priority = 5;
    secondary->follow.Reset(&hero.transform());
    secondary->damping = {0, 0};

    auto& gateObject = world.Create("levelobj_gate");
    gateObject.transform().SetPosition({60, 10, 0});
    gateObject.AddComponent<engine::SpriteRenderer>();
    auto* animator = gateObject.AddComponent<engine::Animator>();
    animator->controller =
        world.runtime().assets.Load<engine::AnimatorController>("sprites/levelobj/gate.controller.json");
    auto* shake = gateObject.AddComponent<ShakeTransform>();
    // This is the limit that gateShaken is held to below.
    shake->distance = 1.0f;
    auto* gate = gateObject.AddComponent<Gate>();

    auto& rig = world.Create("CameraSequence");
    auto* pan = rig.AddComponent<CameraSequenceController>();
    pan->gameData = data();
    pan->mainVirtualCamera.Reset(mainCamera);
    pan->secondaryVirtualCamera.Reset(secondary);
    pan->followTarget.Reset(&hero.transform());

    SwitchController& lever = MakeSwitch();
    // The switch passes this object along with its action, and the pan takes it as its
    // destination.
    lever.targetObject.Reset(&gateObject);
    // The chain a level wires: switch to pan, arrival to the gate, the gate's end to the return.
    lever.SwitchOnEvent.AddListener(
        pan, [pan](engine::GameObject* target, std::string action) { pan->StartCameraSequence(target, action); });
    pan->destinationReached.AddListener(this, [gate](std::string) { gate->RaiseGateSequence(); });
    gate->openSequenceEnd.AddListener(pan, &CameraSequenceController::ReturnToOriginalTarget);
    world.Step(2);
    auto* brain = world.runtime().GetModule<engine::CameraBrain>();
    EXPECT_EQ(brain->liveCamera(), mainCamera);

    lever.TriggerSwitch();
    EXPECT_TRUE(data()->GameSequenceActive);
    // Long enough for the switch's delay to run out and the pan to begin, but not for the pan to
    // finish.
    world.StepSeconds(1.1f);
    EXPECT_EQ(brain->liveCamera(), secondary); // a cut: the main camera is off
    EXPECT_TRUE(pan->animating());
    float furthest = 0.0f;
    float gateShaken = 0.0f; // the gate jitters while it rises
    // The pan and the shake both end where they began, so their peaks have to be caught frame by
    // frame. The 600 frames also cover the gate's opening and the way back.
    for (int frame = 0; frame < 600; ++frame) {
        world.Step(1);
        furthest = std::max(furthest, secondary->transform().position().x);
        gateShaken = std::max(gateShaken, std::abs(gateObject.transform().position().x - 60.0f));
    }
    // The peak equals the gate's x, so the pan reached the gate and did not overshoot it.
    EXPECT_NEAR(furthest, 60.0f, 0.1f);
    EXPECT_GT(gateShaken, 0.0f);
    EXPECT_LE(gateShaken, 1.0f);
    EXPECT_FALSE(shake->IsShaking()); // the open end stops it
    EXPECT_EQ(gate->state(), "on");
    EXPECT_EQ(animator->GetInteger("AnimState"), 1);
    EXPECT_FALSE(data()->GameSequenceActive);
    EXPECT_EQ(brain->liveCamera(), mainCamera);
    EXPECT_NEAR(secondary->transform().position().x, 0.0f, 0.2f);
}

// The level 2 test course entered again after its switch was thrown (a restart after a death): the
// switch shows thrown and its gate, which comes later in the scene and closes itself at its own
// start, is open and lets the hero through.
TEST_F(SwitchTest, AThrownSwitchRestoresItsGateOpenWhereverTheGateStandsInTheScene) {
    auto* saved = world.runtime().assets.Load<SwitchDataSO>("data/switches/LevelTwoGate.json");
    ASSERT_NE(saved, nullptr);
    // Set before the scene loads, because the switch and the gate take their starting state from
    // it.
    saved->State = "on";
    ASSERT_EQ(world.LoadScene("scenes/Level2.scene.json"), "");
    world.Step(1);
    world.StepSeconds(1.5f); // the gate's wait after opening
    auto* lever = world.Find<SwitchController>("levelobj_switch");
    auto* gate = world.Find<Gate>("levelobj_gate");
    ASSERT_TRUE(lever && gate);
    EXPECT_TRUE(lever->isSwitched());
    EXPECT_EQ(gate->state(), "on");
    EXPECT_FALSE(gate->GetComponent<engine::BoxCollider2D>()->enabled());
    // Puts the loaded asset back to an unthrown state.
    saved->State.clear();
}

TEST_F(SwitchTest, AGateShakesWithItsSoundsOnlyWithShakeCameraSet) {
    for (bool shakeCamera : {true, false}) {
        SCOPED_TRACE(shakeCamera);
        auto& object = world.Create("Gate");
        auto* shake = object.AddComponent<ShakeTransform>();
        auto* gate = object.AddComponent<Gate>();
        gate->shakeCamera = shakeCamera;
        world.Step(1);
        // The sound call is what starts the shake, so no animation has to play here. With
        // shakeCamera false the same call leaves the gate still.
        gate->PlayCloseSound();
        EXPECT_EQ(shake->IsShaking(), shakeCamera);
        gate->CloseSequenceEnd();
        EXPECT_FALSE(shake->IsShaking());
    }
}

TEST_F(SwitchTest, APanWhoseTargetIsWhereTheCameraStandsEndsAtOnce) {
    auto& rig = world.Create("SequenceCamera");
    auto* secondary = rig.AddComponent<engine::FollowCamera>();
    // The spot and the camera rig both keep their default position, so the distance to pan is
    // zero. The spot is also the followTarget, which makes the return just as short.
    auto& spot = world.Create("Spot");
    auto& controller = world.Create("CameraSequence");
    auto* pan = controller.AddComponent<CameraSequenceController>();
    pan->gameData = data();
    pan->secondaryVirtualCamera.Reset(secondary);
    pan->followTarget.Reset(&spot.transform());
    std::vector<std::string> reached;
    pan->destinationReached.AddListener(this, [&reached](std::string action) { reached.push_back(action); });
    world.Step(1);
    // Checked in the very frame it starts, when no time has passed: 0 of 0 is still the whole way.
    pan->StartCameraSequence(&spot, "on");
    // Called directly instead of through a world step, so that no time passes between the start
    // and the check.
    pan->Update();
    EXPECT_EQ(reached, std::vector<std::string>{"on"});
    // No switch took part here, so the flag is raised by hand to show that the return clears it.
    data()->GameSequenceActive = true;
    pan->ReturnToOriginalTarget();
    world.Step(1);
    EXPECT_FALSE(pan->animating());
    EXPECT_FALSE(data()->GameSequenceActive);
}

TEST_F(SwitchTest, CountedAndTimedSequencesAnswerOnTheirCount) {
    struct Counted {
        const char* difficulty;
        int required, easyRequired, triggers, answers;
    };
    // With 3 required, 2 triggers give no answer and 3 give one. Five give three answers, because
    // the count is not reset and the third, fourth and fifth all reach the requirement. On "easy"
    // the second number counts instead: 2 of 2 answer once, 1 of 2 not at all.
    for (Counted c : {Counted{"normal", 3, 1, 2, 0}, Counted{"normal", 3, 1, 3, 1}, Counted{"hard", 3, 1, 5, 3},
                      Counted{"easy", 3, 2, 2, 1}, Counted{"easy", 3, 2, 1, 0}}) {
        SCOPED_TRACE(std::string(c.difficulty) + " " + std::to_string(c.triggers));
        auto& object = world.Create("Counter");
        auto* counter = object.AddComponent<MultipleSequenceController>();
        counter->gameDifficulty = Make<StringVariable>("difficulty" + std::to_string(++_made));
        counter->gameDifficulty->Value = c.difficulty;
        counter->sequenceTriggersRequired = c.required;
        counter->easyModeSequenceTriggersRequired = c.easyRequired;
        int answers = 0;
        counter->TriggerSequenceEvent.AddListener(this, [&answers] { ++answers; });
        world.Step(1);
        for (int i = 0; i < c.triggers; ++i) counter->TriggerSequenceCount();
        EXPECT_EQ(answers, c.answers);
        // The counter outlives this pass of the loop, while its listener refers to the local
        // answers, so the listener has to go first.
        counter->TriggerSequenceEvent.RemoveAllListeners();
    }

    struct Timed {
        float period, runFor, pauseFor, resumeFor;
        int answers;
    };
    // Running time adds up across a pause and the pause does not count: 0.6 + 0.5 seconds pass one
    // period of 1, whatever the 3 seconds between. A period of 0.5 fits three times into 1.6
    // seconds.
    for (Timed t :
         {Timed{1, 0.9f, 0, 0, 0}, Timed{1, 2.05f, 0, 0, 2}, Timed{1, 0.6f, 3, 0.5f, 1}, Timed{0.5f, 1.6f, 1, 0, 3}}) {
        SCOPED_TRACE(t.runFor);
        auto& object = world.Create("Timer");
        auto* timer = object.AddComponent<TimedEventController>();
        timer->time = t.period;
        int answers = 0;
        timer->DispatchCustomEvent.AddListener(this, [&answers] { ++answers; });
        timer->RunTimer(true);
        world.StepSeconds(t.runFor);
        timer->RunTimer(false);
        world.StepSeconds(t.pauseFor);
        timer->RunTimer(true);
        world.StepSeconds(t.resumeFor);
        EXPECT_EQ(answers, t.answers);
        // Stopped and unhooked before answers goes out of scope, since the timer object stays in
        // the world while later cases step it.
        timer->RunTimer(false);
        timer->DispatchCustomEvent.RemoveAllListeners();
    }
}
