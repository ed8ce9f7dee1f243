#include "enemies/body/Enemy.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hero/Agent.h"
#include "interface/ending/CreditsTextController.h"
#include "interface/ending/EndingTextController.h"
#include "interface/ending/GameEndingController.h"
#include "tests/core/flow/FlowWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int kLastArena = 19;
constexpr int kHome = 1;

struct FinalArenaEnding : FlowWorld {
    // Steps until `done` holds, at most `seconds` of play; true when it did.
    template <class Done> bool StepUntil(Done done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !done(); ++frame) {
            world.Step(1);
            if (activeScene() != kLastArena) {
                ADD_FAILURE() << "left the arena for scene " << activeScene() << " after " << frame << " frames";
                return false;
            }
        }
        return done();
    }
    // A headless picture of the moment, for a person to look at.
    void Screenshot(const char* name) {
        const auto dir = std::filesystem::path(PLATFORMER_BINARY_DIR) / "test-output";
        std::filesystem::create_directories(dir);
        EXPECT_EQ(world.runtime().GetModule<engine::RenderModule>()->SaveScreenshot((dir / name).string()), "");
    }
    static void Press(engine::RectTransform* button) {
        ASSERT_NE(button, nullptr);
        auto* pressable = button->gameObject().GetComponent<engine::Button>();
        ASSERT_NE(pressable, nullptr);
        pressable->Press();
    }
};

// The last boss's defeat card leads through the HUD's final overlay into the ending: the dawn, the
// captions over the ending track, the final caption, the statistics page read from the progress
// save found at the start, the credits after its skip button, and home once they have rolled.
TEST_F(FinalArenaEnding, TheDefeatLeadsThroughTheEndingAndTheCreditsHome) {
    // The shared progress record: 1834.25 s of play.
    const std::filesystem::path fixture = SaveFixtureFolder() / "gameplay.data";
    const bool saved = !SaveFixtureFolder().empty() && std::filesystem::exists(fixture);
    if (saved) std::filesystem::copy_file(fixture, File("gameplay.data"));
    world.runtime().GetModule<engine::RenderModule>()->SetTargetSize(1280, 720);
    Enter(kLastArena);
    auto* ending = world.runtime().FindObjectOfType<GameEndingController>();
    auto* text = world.runtime().FindObjectOfType<EndingTextController>();
    auto* credits = world.runtime().FindObjectOfType<CreditsTextController>();
    auto* hero = world.runtime().FindObjectOfType<Agent>();
    ASSERT_TRUE(ending && text && credits && hero);
    ASSERT_TRUE(text->endText && text->totalTimeText && credits->creditsPanel);
    engine::GameObject& dawn = text->endText->gameObject().transform().parent()->gameObject();
    EXPECT_FALSE(dawn.activeSelf()) << "nothing of the ending shows during the fight";

    auto* boss = world.runtime().FindObjectOfType<Enemy>();
    ASSERT_NE(boss, nullptr);
    boss->GetHit(nullptr, 100000, {});
    ASSERT_TRUE(StepUntil([&] { return dawn.activeSelf(); }, 30.0f))
        << "the boss's death, its defeat card and the final overlay start the ending";
    EXPECT_NEAR(hero->RootObject().transform().position().x, ending->RunStartingPoint->position().x, 0.01f);
    EXPECT_EQ(text->endText->GetText(), text->endTextBits.at(0));
    world.StepSeconds(2.5f);
    Screenshot("ending-caption.png");
    ASSERT_TRUE(StepUntil([&] { return text->endText->GetText() == text->endTextBits.back(); }, 30.0f));
    ASSERT_TRUE(StepUntil([&] { return text->endText->GetText() == text->finalText; }, 30.0f))
        << "the end of the ending track brings the final caption";
    ASSERT_EQ(activeScene(), kLastArena);
    ASSERT_TRUE(StepUntil([&] { return text->totalScoreText && text->totalScoreText->alpha() >= 1.0f; }, 40.0f))
        << "the final caption's end brings the statistics page";
    const std::string time = saved ? "0:30:34" : "0:00:00";
    EXPECT_EQ(text->totalTimeText->GetText(), "Total Play Time: " + time);
    Screenshot("ending-statistics.png");

    Press(text->skipEndingBtnTransform.Get());
    engine::GameObject& night = credits->creditsPanel->transform().parent()->gameObject();
    ASSERT_TRUE(StepUntil([&] { return night.activeSelf() && credits->creditsPanel->activeSelf(); }, 2.0f))
        << "the skip leads to the credits";
    world.StepSeconds(20.0f);
    Screenshot("ending-credits.png");
    const std::vector<int> scenes = StepUntilScene(kHome, 60 * 60);
    EXPECT_EQ(activeScene(), kHome) << "the credits roll home";
    EXPECT_EQ(scenes.front(), kLastArena);
}

// From the ending on the hero is the ending's: a key held since the fight and keys pressed later
// move it no more (it stays at the run's start, out of harm's way), and it counts as having cleared
// the game.
TEST_F(FinalArenaEnding, TheHeroIsNoLongerSteeredOnceTheEndingStarts) {
    Enter(kLastArena);
    auto* text = world.runtime().FindObjectOfType<EndingTextController>();
    auto* hero = world.runtime().FindObjectOfType<Agent>();
    ASSERT_TRUE(text && text->endText && hero);
    engine::GameObject& dawn = text->endText->gameObject().transform().parent()->gameObject();
    world.runtime().FindObjectOfType<Enemy>()->GetHit(nullptr, 100000, {});
    auto& input = *world.runtime().GetModule<engine::InputSystem>();
    input.QueueKey("d", true); // held on into the ending
    ASSERT_TRUE(StepUntil([&] { return dawn.activeSelf(); }, 30.0f));
    EXPECT_TRUE(hero->GameCleared());
    world.StepSeconds(0.2f);
    float start = hero->transform().position().x;
    world.StepSeconds(1.5f);
    EXPECT_NEAR(hero->transform().position().x, start, 1.0f) << "the key held since the fight";
    input.QueueKey("d", false);
    world.StepSeconds(0.2f);
    start = hero->transform().position().x;
    input.QueueKey("a", true);
    input.QueueKey("space", true);
    world.StepSeconds(1.5f);
    input.QueueKey("space", false);
    input.QueueKey("a", false);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(hero->transform().position().x, start, 1.0f) << "keys pressed in the ending";
    EXPECT_EQ(activeScene(), kLastArena);
}

} // namespace
