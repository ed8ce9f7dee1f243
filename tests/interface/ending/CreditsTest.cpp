/*
 * Steps simulated time through a credits sequence and checks the panel position, the closing text,
 * the done event and the scene loads that follow. CreditsWorld wires the controller while its
 * object is inactive, activates it, and leaves each test to start or skip the roll. A callback
 * bound to the world collects the build index of each loaded scene, so a repeated request for home
 * shows up as an extra entry.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/data/GameManagerDataSO.h"
#include "core/flow/GameManager.h"
#include "engine/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/ending/CreditsTextController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A credits roll of 4 s over a level's game manager, with the scene loads it asks for noted.
struct CreditsWorld {
    engine::testing::Harness harness{interfacetest::Options()};
    GameManagerDataSO* data = harness.runtime().assets.Create<GameManagerDataSO>("GameManagerData");
    CreditsTextController* credits = nullptr;
    engine::Text* endText = nullptr;
    engine::RectTransform* roll = nullptr;
    std::vector<int> loads;
    int done = 0;

    CreditsWorld() {
        interfacetest::FreshDataFolder(harness);
        // The manager has its data and is active before the credits object is activated, so the
        // controller never starts without one.
        engine::GameObject& managerObject = interfacetest::Dormant(harness, "GameManager");
        managerObject.AddComponent<GameManager>()->gameManagerDataSO = data;
        managerObject.SetActive(true);
        harness.runtime().scenes.sceneLoaded.Add(this,
                                                 [this](engine::Scene& scene) { loads.push_back(scene.buildIndex()); });

        engine::GameObject& object = interfacetest::Dormant(harness, "Credits");
        object.AddComponent<engine::RectTransform>();
        credits = object.AddComponent<CreditsTextController>();
        credits->exitOverlay = object.AddComponent<engine::Image>();
        engine::GameObject& textObject = harness.Create("EndText");
        textObject.AddComponent<engine::RectTransform>();
        endText = textObject.AddComponent<engine::Text>();
        credits->endText = endText;
        engine::GameObject& rollObject = harness.Create("Roll");
        roll = rollObject.AddComponent<engine::RectTransform>();
        credits->creditsPanelTransform = roll;
        credits->creditsPanelEndPoint = 900.0f;
        credits->creditsSpeed = 4.0f;
        credits->OnCreditsDoneEvent.AddListener(&object, [this] { ++done; });
        object.SetActive(true);
        harness.Step();
    }
    // Home is reached through the loading scene: the times it was asked for.
    int loaderLoads() const { return static_cast<int>(std::count(loads.begin(), loads.end(), 0)); }

    // The callback captures this world and appends to loads, which is destroyed before the
    // harness, so it is removed while both still exist.
    ~CreditsWorld() { harness.runtime().scenes.sceneLoaded.Remove(this); }
};

TEST(Credits, RollOnRealTimeThankThePlayerAndGoHome) {
    CreditsWorld world;
    engine::Time::SetTimeScale(0.0f); // the roll goes on over a frozen game
    world.credits->StartCredits();
    // creditsSpeed is the roll's length in seconds: with 4, stepping 4.1 s puts the panel at its
    // end point of 900.
    world.harness.StepSeconds(4.1f);
    EXPECT_FLOAT_EQ(world.roll->anchoredPosition().y, 900.0f);
    world.harness.StepSeconds(4.1f); // the exit overlay, then the thanks fade in
    EXPECT_EQ(world.endText->GetText(), "Thanks for Playing!");
    EXPECT_EQ(world.done, 1);
    EXPECT_TRUE(world.loads.empty());
    world.harness.StepSeconds(4.5f); // a pause, the thanks fade out, then home
    EXPECT_EQ(world.loaderLoads(), 1);
    EXPECT_EQ(world.harness.runtime().scenes.active().buildIndex(), 1);
}

TEST(Credits, ASkipGoesHomeOnceWhateverElseIsUnderWay) {
    const struct {
        const char* name;
        float skipAt;
        bool overlay;
    } cases[] = {
        {"during the roll", 1.0f, true}, {"during the thanks", 7.0f, true}, {"with no exit fade", 1.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CreditsWorld world;
        // Cleared before the start, so the skip has to reach home with no image to fade.
        if (!c.overlay) world.credits->exitOverlay.Reset(nullptr);
        world.credits->StartCredits();
        world.harness.StepSeconds(c.skipAt);
        world.credits->SkipCredits();
        world.credits->SkipCredits();
        // A skip at 1 s is followed to 16 s, beyond the 12.7 s within which the unskipped credits
        // above get home. A sequence that outlived the skip would therefore add a second load.
        world.harness.StepSeconds(15.0f);
        EXPECT_EQ(world.loaderLoads(), 1);
    }
}

} // namespace
