/*
 * Tests the codex screen on its own, built by hand from two entries without loading a scene. The
 * constructor fills in the screen's fields, activates it and enters it; the tests then call
 * SelectCard, SwapPanels, Enter and Exit directly. Between calls they step the world, because
 * slides, clip preparation and the fading cover take time. Results are read from the active panel,
 * the player and the alpha of the cover.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/data/EnemyCodexDataSO.h"
#include "enemies/body/EnemyCodexItem.h"
#include "engine/asset/Prefab.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/video/IVideoDecoder.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "interface/shop/EnemyCodexScreen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ScreenManagement::EnemyCodexScreen;

// The codex over two entries with clips, its three panels and back buttons, headless video.
struct Codex : ::testing::Test {
    engine::testing::Harness world{interfacetest::Options()};
    template <class T> T* Make(const std::string& name) { return world.runtime().assets.Create<T>(name); }
    engine::GameObject& object = interfacetest::Dormant(world, "EnemyCodexScreen");
    EnemyCodexScreen* screen = object.AddComponent<EnemyCodexScreen>();
    engine::VideoPlayer* player = world.Create("Video").AddComponent<engine::VideoPlayer>();
    engine::Image* overlay = world.Create("VideoOverlay").AddComponent<engine::Image>();

    engine::RectTransform* Panel(const char* name) { return world.Create(name).AddComponent<engine::RectTransform>(); }
    engine::Button* Back(const char* name) {
        engine::GameObject& back = world.Create(name);
        back.AddComponent<engine::RectTransform>();
        return back.AddComponent<engine::Button>();
    }
    // Everything is derived from the name: "Bat" gives the text "Bat information" and the clip
    // file "video/Bat.webm".
    EnemyCodexDataSO* Entry(const std::string& name) {
        auto* entry = Make<EnemyCodexDataSO>(name);
        entry->EnemyName = name;
        entry->EnemyInformation = name + " information";
        entry->VideoClip = Make<engine::VideoClip>(name + "Clip");
        entry->VideoClip->file = "video/" + name + ".webm";
        return entry;
    }

    Codex() {
        screen->enemyCodexData = {Entry("Crawler"), Entry("Bat")};
        screen->enemyCodexCardPrefab =
            world.runtime().assets.Load<engine::Prefab>("prefabs/interface/CodexCard.prefab.json");
        screen->enemyCodexPanel = Panel("CodexPanel");
        screen->enemyCodexDetailsPanel = Panel("DetailsPanel");
        screen->enemyCodexVideoPanel = Panel("VideoPanel");
        screen->backButton = Back("Back");
        screen->codexDetailsBackButton = Back("DetailsBack");
        screen->videoPanelBackButton = Back("VideoBack");
        // The first number is the panel's y position when put away and the second its position
        // when open. After a card is selected, the first test finds the grid at 400 and the
        // details panel at 0.
        screen->enemyCodexPanelPositions = {400, 0};
        screen->backButtonPositions = {-300, -150};
        screen->videoPlayer = player;
        screen->videoOverlay = overlay;
        screen->detailsTitle = world.Create("DetailsTitle").AddComponent<engine::Text>();
        screen->scrollbar = world.Create("Scrollbar").AddComponent<engine::Scrollbar>();
        // Activated only after the fields above are assigned, so code that runs on activation
        // finds them filled. One step passes before the screen is entered, and a second after it
        // lets the opening movement end.
        object.SetActive(true);
        world.Step();
        screen->Enter();
        world.StepSeconds(1.0f);
    }

    // The cards are the screen's own children here, in the order of enemyCodexData: 0 is Crawler
    // and 1 is Bat. The panels are created as separate objects and so do not shift these indices.
    // An index out of range throws from at().
    EnemyCodexItem& Card(int i) {
        return *screen->transform()
                    .children()
                    .at(static_cast<std::size_t>(i))
                    ->gameObject()
                    .GetComponent<EnemyCodexItem>();
    }
    float Shown(engine::RectTransform* panel) { return panel->anchoredPosition().y; }
};

TEST_F(Codex, ACardOpensItsDetailsAndTheVideoPlaysOnlyOnItsPanel) {
    ASSERT_EQ(screen->CardCount(), 2);
    Card(1).SelectCard();
    world.StepSeconds(1.0f);
    EXPECT_EQ(screen->ActivePanel(), screen->enemyCodexDetailsPanel.Get());
    EXPECT_EQ(screen->detailsTitle->text(), "Bat");
    EXPECT_EQ(Shown(screen->enemyCodexDetailsPanel.Get()), 0.0f);
    EXPECT_EQ(Shown(screen->enemyCodexPanel.Get()), 400.0f);
    EXPECT_FALSE(player->isPlaying()) << "no clip plays on the details panel";

    screen->SwapPanels("video");
    // Long enough for the clip to be prepared and the cover to clear. Alpha 0 means the video can
    // be seen, alpha 1 that it is covered.
    world.StepSeconds(3.0f);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(overlay->color().a, 0.0f);

    screen->SwapPanels("details"); // back: the clip stops and the cover returns within 1 s
    // A single step separates the two effects: playback must have ended by now, while the cover is
    // given another second.
    world.Step();
    EXPECT_FALSE(player->isPlaying());
    world.StepSeconds(1.0f);
    EXPECT_EQ(overlay->color().a, 1.0f);
    EXPECT_EQ(screen->ActivePanel(), screen->enemyCodexDetailsPanel.Get());
}

TEST_F(Codex, LeavingFromTheVideoStopsItAndALatePrepareDoesNotPlay) {
    Card(0).SelectCard();
    world.StepSeconds(1.0f);
    screen->SwapPanels("video");
    world.StepSeconds(3.0f);
    ASSERT_TRUE(player->isPlaying());
    // Moved away from 0 so that the check after Exit proves a reset; an untouched scrollbar could
    // pass without one.
    screen->scrollbar->SetValue(0.7f);

    screen->Exit();
    world.Step();
    EXPECT_FALSE(player->isPlaying());
    world.StepSeconds(1.0f);
    EXPECT_EQ(overlay->color().a, 1.0f);
    EXPECT_EQ(screen->scrollbar->value, 0.0f) << "the grid opens at its start next time";

    // Entered again on the video panel, then left while its clip is still being prepared.
    screen->Enter();
    world.StepSeconds(0.6f);
    // Guards the premise of what follows. If no clip had been requested by now, the last checks
    // would pass without testing a late preparation.
    ASSERT_TRUE(player->isPreparing() || player->isPrepared());
    screen->Exit();
    // The same three seconds were enough above for a clip to start playing, so a start that was
    // not cancelled would show up here.
    world.StepSeconds(3.0f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(overlay->color().a, 1.0f);
}

} // namespace
