/*
 * Checks the order and timing of the ending's captions, and that the ending is left a single time
 * whether it plays out or is skipped. CaptionsWorld gives the controller two captions, a final
 * text and an overlay, and listens to the exit event itself, so exits counts what is raised and
 * not what was called. The tests step time to points inside each wait, fade or hold and read the
 * shared caption and overlay there.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/events/GameEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/ending/EndingTextController.h"

#include <gtest/gtest.h>

namespace {

// Two captions and a final caption over an overlay, fading in 2 s and held 3 s, with the exit
// counted.
struct CaptionsWorld {
    engine::testing::Harness harness{interfacetest::Options()};
    GameEvent* exitEvent = harness.runtime().assets.Create<GameEvent>("ExitEnding");
    EndingTextController* ending = nullptr;
    engine::Text* caption = nullptr;
    engine::Image* overlay = nullptr;
    int exits = 0;

    CaptionsWorld() {
        interfacetest::FreshDataFolder(harness);
        engine::GameObject& object = interfacetest::Dormant(harness, "Ending");
        object.AddComponent<engine::RectTransform>();
        ending = object.AddComponent<EndingTextController>();
        overlay = object.AddComponent<engine::Image>();
        // Starts clear, so an alpha of 1 after a skip can only come from the controller's own
        // fade.
        overlay->SetAlpha(0.0f);
        engine::GameObject& textObject = harness.Create("Caption");
        textObject.AddComponent<engine::RectTransform>();
        caption = textObject.AddComponent<engine::Text>();
        ending->uiOverlay = overlay;
        ending->endText = caption;
        ending->endTextBits = {"first", "second"};
        ending->finalText = "the end";
        ending->exitEndingEvent = exitEvent;
        auto* listener = object.AddComponent<GameEventListener>();
        listener->Event = exitEvent;
        listener->Response.AddListener(&object, [this] { ++exits; });
        // The listener and the controller share this object, so both have the event assigned
        // before either becomes active.
        object.SetActive(true);
        harness.Step();
    }
};

TEST(EndingCaptions, EachCaptionFadesHoldsAndGivesWayThenTheFinalCaptionLeavesOnce) {
    CaptionsWorld world;
    EXPECT_FLOAT_EQ(world.caption->alpha(), 0.0f) << "hidden before the first caption";
    world.ending->PlayEndingTextSequence();
    world.harness.StepSeconds(4.5f); // faded in, held
    EXPECT_EQ(world.caption->GetText(), "first");
    EXPECT_FLOAT_EQ(world.caption->alpha(), 1.0f);
    world.harness.StepSeconds(3.0f); // the hold has ended and the fade out is over
    EXPECT_FLOAT_EQ(world.overlay->alpha(), 0.0f);
    EXPECT_EQ(world.caption->GetText(), "first") << "the next caption waits 3 s";
    // This is 11 s after the start. The first caption was gone by 7.5 s, and the 3 s wait has
    // since run out.
    world.harness.StepSeconds(3.5f);
    EXPECT_EQ(world.caption->GetText(), "second");
    world.harness.StepSeconds(20.0f);
    EXPECT_EQ(world.caption->GetText(), "second") << "no caption after the last";
    EXPECT_FLOAT_EQ(world.caption->alpha(), 0.0f);

    world.ending->PlayFinalText();
    world.harness.StepSeconds(2.5f);
    EXPECT_EQ(world.caption->GetText(), "second") << "the final caption waits 3 s";
    world.harness.StepSeconds(3.0f);
    EXPECT_EQ(world.caption->GetText(), "the end");
    EXPECT_EQ(world.exits, 0) << "it is held before it goes";
    // Counted from PlayFinalText this is 11 s, past the 3 s wait, 2 s fade in and 3 s hold, which
    // end at 8 s; the check at 5.5 s fell before that.
    world.harness.StepSeconds(5.5f);
    EXPECT_EQ(world.exits, 1);
    EXPECT_FLOAT_EQ(world.caption->alpha(), 0.0f);
    world.ending->SkipEnding(); // the statistics page's skip after the ending has left
    world.harness.StepSeconds(2.0f);
    EXPECT_EQ(world.exits, 1) << "the ending is left once";
}

TEST(EndingCaptions, ASkipStopsTheHoldAndNoFurtherCaptionComes) {
    CaptionsWorld world;
    world.ending->PlayEndingTextSequence();
    // The fade in ends at 2 s and the hold at 5 s, so the skip lands inside the hold.
    world.harness.StepSeconds(3.0f);
    world.ending->SkipEnding();
    world.harness.StepSeconds(1.5f);
    EXPECT_EQ(world.exits, 1);
    EXPECT_FLOAT_EQ(world.overlay->alpha(), 1.0f) << "the overlay closes the ending";
    world.ending->PlayFinalText();
    // Long enough for the final caption's whole run, so a request made after the skip would have
    // changed the text or raised a second exit.
    world.harness.StepSeconds(20.0f);
    EXPECT_EQ(world.caption->GetText(), "first");
    EXPECT_FLOAT_EQ(world.caption->alpha(), 0.0f);
    EXPECT_EQ(world.exits, 1);
}

} // namespace
