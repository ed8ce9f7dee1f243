/*
 * Runs the intro's camera travel, its walker and its captions in small hand-built worlds and
 * checks where things stand after set stretches of time. Events made by IntroWorld write their
 * names into one list as they are raised, so a test can compare both order and number. Travel and
 * Captions return controllers that are wired but idle; the test starts them and then steps the
 * harness. The caption checks depend on the lengths of the fades and pauses, so a change to those
 * times has to be carried over here.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/events/GameEvent.h"
#include "engine/camera/Camera.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/intro/IntroController.h"
#include "interface/intro/IntroMovementController.h"
#include "interface/intro/IntroTextController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A plain struct and not a fixture, so a test can build a clean world per case or hold two side by
// side. The listeners capture its address, so it must stay where it was built.
struct IntroWorld {
    engine::testing::Harness harness{interfacetest::Options()};
    std::vector<std::string> raised;

    // Creates an event together with a listener that logs its name. The listener gets its event
    // before it is activated, and the lambda copies the name because the argument may be gone when
    // the event is raised.
    GameEvent* Event(const std::string& name) {
        GameEvent* event = harness.runtime().assets.Create<GameEvent>(name);
        engine::GameObject& object = interfacetest::Dormant(harness, name + "Listener");
        auto* listener = object.AddComponent<GameEventListener>();
        listener->Event = event;
        listener->Response.AddListener(this, [this, name] { raised.push_back(name); });
        object.SetActive(true);
        return event;
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(raised.begin(), raised.end(), name));
    }

    // Camera and end point share y and z, so the travel runs along x alone.
    IntroController* Travel(float startX, float endX) {
        engine::GameObject& cameraObject = harness.Create("Camera");
        cameraObject.transform().SetPosition({startX, 0.0f, -10.0f});
        auto* camera = cameraObject.AddComponent<engine::Camera>();
        engine::GameObject& end = harness.Create("End");
        end.transform().SetPosition({endX, 0.0f, -10.0f});
        engine::GameObject& object = interfacetest::Dormant(harness, "Intro");
        auto* intro = object.AddComponent<IntroController>();
        intro->mainCamera = camera;
        intro->camEndPoint = &end.transform();
        intro->speed = 600.0f;
        intro->IntroStartEvent = Event("start");
        intro->IntroEnemiesSequenceEvent = Event("enemies");
        intro->IntroEndEvent = Event("end");
        object.SetActive(true);
        return intro;
    }

    IntroTextController* Captions(std::vector<std::string> bits) {
        engine::GameObject& canvas = harness.Create("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        auto ui = [&](const char* name) -> engine::GameObject& {
            engine::GameObject& object = harness.Create(name);
            object.transform().SetParent(&canvas.transform(), false);
            object.AddComponent<engine::RectTransform>();
            return object;
        };
        auto* overlay = ui("Overlay").AddComponent<engine::Image>();
        overlay->SetAlpha(0.0f);
        auto* exitOverlay = ui("ExitOverlay").AddComponent<engine::Image>();
        exitOverlay->SetAlpha(0.0f);
        auto* text = ui("Caption").AddComponent<engine::Text>();
        engine::GameObject& object = interfacetest::Dormant(harness, "Captions");
        auto* captions = object.AddComponent<IntroTextController>();
        captions->uiOverlay = overlay;
        captions->exitOverlay = exitOverlay;
        captions->introText = text;
        // The list is taken by value and moved on, so a caller can pass a braced list, an empty
        // one included.
        captions->introTextBits = std::move(bits);
        captions->finalText = "The end";
        captions->exitIntroEvent = Event("exit");
        object.SetActive(true);
        // Runs one frame before handing the captions over, so a test starts them after their first
        // update.
        harness.Step();
        return captions;
    }
    // Finds the text by its object name and dereferences the result, so Captions has to have run
    // in this world first.
    engine::Text& caption() { return *harness.Find<engine::Text>("Caption"); }
};

} // namespace

TEST(IntroCamera, PointEventsFireOnceInOrderAndTheTravelStopsWithinRange) {
    struct Case {
        const char* name;
        float startX;
        std::vector<std::string> firstFrame;
    };
    // From 2700 both points are already behind the camera, so one frame raises both events; from 0
    // the same frame raises none. Either way the full list is the same in the end, which also
    // shows that no event is repeated.
    for (const Case& c :
         {Case{"beyond both points: both on the first frame, start first", 2700.0f, {"start", "enemies"}},
          Case{"before both: none yet", 0.0f, {}}}) {
        SCOPED_TRACE(c.name);
        IntroWorld world;
        IntroController* intro = world.Travel(c.startX, 4000.0f);
        intro->StartGameIntro();
        world.harness.Step();
        EXPECT_EQ(world.raised, c.firstFrame);
        world.harness.StepSeconds(12.0f);
        EXPECT_EQ(world.raised, (std::vector<std::string>{"start", "enemies", "end"}));
        EXPECT_FALSE(intro->moving());
        const float x = world.harness.Find("Camera")->transform().position().x;
        // The camera may stop short of the end point, by endRange at the most.
        EXPECT_LE(4000.0f - x, intro->endRange);
    }
}

TEST(IntroWalker, EachCallWalksOneLegAndTheEndPointIsAnnounced) {
    IntroWorld world;
    engine::GameObject& a = world.harness.Create("A");
    engine::GameObject& b = world.harness.Create("B");
    // The depth of 5 differs from the walker's 0, so the z check below shows that walking leaves
    // the depth alone.
    b.transform().SetPosition({30.0f, 10.0f, 5.0f});
    engine::GameObject& object = interfacetest::Dormant(world.harness, "Walker");
    auto* walker = object.AddComponent<IntroMovementController>();
    walker->startPoint = &a.transform();
    walker->endPoint = &b.transform();
    walker->moveSpeed = 20.0f;
    walker->OnEndPointEvent = world.Event("arrived");
    object.SetActive(true);
    walker->MoveTowardsPoint();
    world.harness.StepSeconds(3.0f);
    EXPECT_FALSE(walker->moving());
    EXPECT_NEAR(object.transform().position().x, 30.0f, 0.1f);
    EXPECT_FLOAT_EQ(object.transform().position().z, 0.0f);
    EXPECT_EQ(world.Count("arrived"), 1);
    walker->MoveTowardsPoint(); // back to the start: no arrival event there
    world.harness.StepSeconds(3.0f);
    EXPECT_NEAR(object.transform().position().x, 0.0f, 0.1f);
    // The list keeps growing over both legs, so a count still at 1 means the way back raised
    // nothing.
    EXPECT_EQ(world.Count("arrived"), 1);
}

TEST(IntroCaptions, EachCaptionTakesItsTimesAndAnEmptyListShowsOnlyTheFinal) {
    IntroWorld world;
    IntroTextController* captions = world.Captions({"One", "Two"});
    EXPECT_FLOAT_EQ(world.caption().alpha(), 0.0f);
    captions->PlayIntroTextSequence();
    // A caption fades in for 2 s, stays 3 s, fades out for 2 s and is followed by a 3 s pause. The
    // checks fall at 2.1, 7.2 and 10.3 s, a little after the boundaries at 2, 7 and 10, so that
    // frame rounding cannot put them on the wrong side.
    world.harness.StepSeconds(2.1f); // 2 s in
    EXPECT_EQ(world.caption().text(), "One");
    EXPECT_NEAR(world.caption().alpha(), 1.0f, 1e-3f);
    world.harness.StepSeconds(5.1f); // 3 s shown, 2 s out
    EXPECT_NEAR(world.caption().alpha(), 0.0f, 1e-3f);
    world.harness.StepSeconds(3.1f); // 3 s pause
    EXPECT_EQ(world.caption().text(), "Two");

    IntroWorld empty;
    IntroTextController* none = empty.Captions({});
    none->PlayIntroTextSequence();
    empty.harness.StepSeconds(3.0f);
    // With no captions the sequence leaves the text empty and does not move on to the final
    // caption by itself; that takes the call below.
    EXPECT_EQ(empty.caption().text(), "");
    none->PlayFinalText();
    empty.harness.StepSeconds(5.1f);
    EXPECT_EQ(empty.caption().text(), "The end");
    empty.harness.StepSeconds(6.0f);
    EXPECT_EQ(empty.Count("exit"), 1);
}

// A skip stops what the captions still had planned: the final caption due meanwhile does not lead
// out a second time (each exit would load the level again).
TEST(IntroCaptions, SkipRaisesTheExitOnceAfterItsFade) {
    struct Case {
        const char* name;
        float skipAt;
    };
    // Both sequences start together, so the early skip comes while the final caption is still
    // waiting and the late one while it shows.
    for (const Case& c : {Case{"during a caption", 1.0f}, Case{"while the final caption shows", 6.0f}}) {
        SCOPED_TRACE(c.name);
        IntroWorld world;
        IntroTextController* captions = world.Captions({"One"});
        captions->PlayIntroTextSequence();
        captions->PlayFinalText();
        world.harness.StepSeconds(c.skipAt);
        captions->SkipIntro();
        // The second skip must neither restart the fade nor add another exit.
        captions->SkipIntro();
        // The exit has to come between 1.4 and 1.6 s after the skip, when the fade is over.
        world.harness.StepSeconds(1.4f);
        EXPECT_EQ(world.Count("exit"), 0);
        world.harness.StepSeconds(0.2f);
        EXPECT_EQ(world.Count("exit"), 1);
        // Outlasts anything still planned: left alone, the final caption raises its exit within
        // 11.1 s in the test above.
        world.harness.StepSeconds(20.0f);
        EXPECT_EQ(world.Count("exit"), 1);
    }
}
