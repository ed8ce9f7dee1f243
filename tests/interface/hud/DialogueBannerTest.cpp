/*
 * Checks the dialogue banner: its letter by letter typing, its slide and fade, and what happens
 * when it is opened, skipped or closed in the middle of a sentence. The fixture builds a root with
 * a frame and a text below it, then activates the root once the manager's references are set.
 * Tests step the harness and compare the visible text with the start of the expected sentence. The
 * frame rests at y 100 when closed and at y 90 when open.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/data/LevelIdentityAssets.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/hud/DialogueManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A banner frame with its text, as the HUD holds it: at anchored y 100, transparent.
struct Banner : ::testing::Test {
    engine::testing::Harness harness{interfacetest::Options()};
    DialogueManager* banner = nullptr;
    engine::Text* text = nullptr;
    engine::Image* frame = nullptr;
    engine::RectTransform* frameRect = nullptr;

    Banner() {
        engine::GameObject& root = interfacetest::Dormant(harness, "Banner");
        engine::GameObject& frameObject = harness.Create("Frame");
        frameObject.transform().SetParent(&root.transform(), false);
        frameRect = frameObject.AddComponent<engine::RectTransform>();
        frameRect->SetAnchoredPosition({0.0f, 100.0f});
        frame = frameObject.AddComponent<engine::Image>();
        frame->SetAlpha(0.0f);
        engine::GameObject& textObject = harness.Create("Text");
        textObject.transform().SetParent(&frameObject.transform(), false);
        textObject.AddComponent<engine::RectTransform>();
        text = textObject.AddComponent<engine::Text>();
        banner = root.AddComponent<DialogueManager>();
        banner->dialogueFrameTransform = frameRect;
        banner->dialogueFrameSprite = frame;
        banner->dialogueTextField = text;
        // The root stays off until the manager knows its frame and text, since its first run may
        // already use them.
        root.SetActive(true);
        harness.Step();
    }
};

} // namespace

TEST_F(Banner, TypesLetterByLetterOnGameTime) {
    const std::string sentence = "Find the key!";
    banner->ShowDialogue(true, sentence);
    EXPECT_EQ(text->text(), "F"); // the first letter at once, then one every 0.02 s
    harness.Step();               // 1/60 s: not yet the next one
    EXPECT_EQ(text->text(), "F");
    // Two frames make about 0.033 s, which is past 0.02 s but short of 0.04 s, so exactly one more
    // letter is due.
    harness.Step();
    EXPECT_EQ(text->text(), "Fi");
    harness.StepSeconds(0.1f);
    // How many letters 0.1 s brings depends on how the waits fall on frames. The test therefore
    // asks only for a correct beginning of the sentence, between 4 and 12 of its 13 letters long.
    EXPECT_EQ(text->text(), sentence.substr(0, text->text().size()));
    EXPECT_GT(text->text().size(), 3u);
    EXPECT_LT(text->text().size(), sentence.size());

    engine::Time::SetTimeScale(0.0f); // the banner follows game time: a pause holds the typing
    const std::string held = text->text();
    harness.StepSeconds(0.5f);
    EXPECT_EQ(text->text(), held);
    engine::Time::SetTimeScale(1.0f);
    harness.StepSeconds(0.5f);
    EXPECT_EQ(text->text(), sentence);
    // Without the paused half second, about 1.13 s of game time has passed since the banner
    // opened, just enough for the one-second drop.
    harness.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(frameRect->anchoredPosition().y, 90.0f); // the one-second drop is done
    EXPECT_FLOAT_EQ(frame->alpha(), 1.0f);
}

TEST_F(Banner, OpeningAgainWhileTypingShowsTheNewTextCleanly) {
    auto* gate = harness.runtime().assets.Create<BannerDataSO>("GateTip");
    gate->message = "The gate is shut: find the lever behind the waterfall.";
    auto* child = harness.runtime().assets.Create<BannerDataSO>("ChildTip");
    child->message = "Rescue the child!";
    banner->ShowDialogue(true, gate);
    harness.StepSeconds(0.1f);
    banner->ShowDialogue(true, child);
    for (int step = 0; step < 90; ++step) {
        // rfind with position 0 tests for a prefix: the text on screen must be the start of the
        // new message in each of the 90 frames (1.5 s). A single letter typed by the first
        // message's run would break it.
        ASSERT_EQ(child->message.rfind(text->text(), 0), 0u) << "step " << step << ": " << text->text();
        harness.Step();
    }
    EXPECT_EQ(text->text(), "Rescue the child!");
    EXPECT_EQ(banner->message(), "Rescue the child!");
}

TEST_F(Banner, SkipShowsTheWholeSentenceAndClosingStopsTheTyping) {
    banner->ShowDialogue(true, "A chest needs a gold key.");
    harness.StepSeconds(0.1f);
    banner->SkipTyping();
    EXPECT_EQ(text->text(), "A chest needs a gold key.");
    harness.StepSeconds(1.0f);
    EXPECT_EQ(text->text(), "A chest needs a gold key."); // no typing resumes over it

    banner->ShowDialogue(true, "Climb the ladder.");
    harness.StepSeconds(0.1f);
    banner->ShowDialogue(false, "Climb the ladder.");
    // Closing leaves the half-typed text as it is. It must be the same 1.1 s later and shorter
    // than the sentence, which proves that the typing was cut off and had not simply finished.
    const std::string stopped = text->text();
    harness.StepSeconds(1.1f);
    EXPECT_EQ(text->text(), stopped);
    EXPECT_LT(stopped.size(), std::string("Climb the ladder.").size());
    EXPECT_FLOAT_EQ(frameRect->anchoredPosition().y, 100.0f);
    EXPECT_FLOAT_EQ(frame->alpha(), 0.0f);
    // The closed banner still holds its last message, so a skip fills in the rest of it.
    banner->SkipTyping();
    EXPECT_EQ(text->text(), "Climb the ladder.");
}

TEST_F(Banner, AnEmptyMessageSlidesInButTypesNothing) {
    // A leftover text makes the difference visible: an empty message neither types over the old
    // text nor clears it, while the frame still drops to 90.
    text->SetText("left from before");
    banner->ShowDialogue(true, "");
    harness.StepSeconds(1.1f);
    EXPECT_EQ(text->text(), "left from before");
    EXPECT_FLOAT_EQ(frameRect->anchoredPosition().y, 90.0f);
}
