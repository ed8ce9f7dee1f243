/*
 * Goes through the codex of the home scene with pointer clicks and compares its cards with the
 * enemy prefabs on disk. EnemyPictures builds the expected set from the prefab files, while the
 * test builds the listed set from the cards, both using the sprite name after the '#'. The test
 * then opens the bat's card, plays its clip and returns panel by panel to the home screen. Click
 * does not advance time, so the test steps the harness after each click before it reads the
 * result.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/data/EnemyCodexDataSO.h"
#include "enemies/body/EnemyCodexItem.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "engine/video/LoadedVideoBackend.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoModule.h"
#include "engine/video/VideoPlayer.h"
#include "interface/screens/ScreenBase.h"
#include "interface/screens/ScreenStateMachine.h"
#include "interface/screens/ScreensController.h"
#include "interface/shop/EnemyCodexScreen.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// The picture each enemy prefab is drawn with ("Slime_0"), one per kind: the small and large
// variants of an enemy share it. An enemy has an enemy body, or is a creature no blow harms whose
// touch hurts (a worm of spiked parts); shots have neither.
std::set<std::string> EnemyPictures() {
    std::set<std::string> pictures;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(PLATFORMER_CONTENT_DIR) / "prefabs/enemies")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // A file that is not valid JSON makes parse throw, so a broken prefab fails the test
        // instead of being left out of the set.
        const nlohmann::json prefab = nlohmann::json::parse(in);
        // Decided over the whole prefab: the component that marks an enemy and the one that holds
        // its sprite may sit on different objects, in either order.
        bool isEnemy = false;
        std::string picture;
        for (const auto& object : prefab["objects"]) {
            // The default given to value() lets an object without components, or a component
            // without fields, be passed over.
            for (const auto& component : object.value("components", nlohmann::json::array())) {
                const std::string type = component.value("type", "");
                if (type == "Enemy" || type == "EnemyBodyChild" || type == "AgentCollision") isEnemy = true;
                const auto fields = component.value("fields", nlohmann::json::object());
                // The first SpriteRenderer that names a sprite decides the picture; later ones in
                // the file are ignored.
                if (type == "SpriteRenderer" && picture.empty() && fields.contains("sprite"))
                    picture = fields["sprite"].get<std::string>();
            }
        }
        // Keeps what follows the '#', so "x.png#Slime_0" becomes "Slime_0". Without a '#', find
        // gives npos, and npos + 1 wraps to 0, which keeps the whole string. The set absorbs
        // variants that share a picture.
        if (isEnemy) pictures.insert(picture.substr(picture.find('#') + 1));
    }
    return pictures;
}

// The codex of the home scene, pressed through the pointer, its clips decoded by the real player.
struct HomeCodex : ::testing::Test {
    engine::testing::Harness harness{interfacetest::Options()};
    fs::path folder = interfacetest::FreshDataFolder(harness);
    engine::RenderModule* render = harness.runtime().GetModule<engine::RenderModule>();
    fs::path shots = fs::path(PLATFORMER_BINARY_DIR) / "test-output";

    HomeCodex() {
        // Set before any scene is loaded, so the home scene's player works with this backend from
        // the start. The library is taken from the build directory and has to be built before the
        // test runs.
        harness.runtime().GetModule<engine::VideoModule>()->SetBackend(std::make_unique<engine::LoadedVideoBackend>(
            std::string(PLATFORMER_BINARY_DIR) + "/" + engine::LoadedVideoBackend::LibraryName));
        render->SetTargetSize(1280, 720);
        fs::create_directories(shots);
    }

    // The "HomeScreens" controller must exist, so a scene has to be loaded first. A missing
    // machine or a state that is not a ScreenBase gives "none".
    std::string Current() {
        auto* controller = harness.Find<ScreenManagement::ScreensController>("HomeScreens");
        auto* machine = controller->screenStateMachine();
        auto* screen = machine ? dynamic_cast<ScreenManagement::ScreenBase*>(machine->currentScreen()) : nullptr;
        return screen && screen->type() ? screen->type()->name : "none";
    }

    // Returns false for a null object, for one without a rect or canvas, and for one that is
    // covered at its centre. The result of a failed lookup can therefore be passed straight in.
    bool Click(engine::GameObject* object) {
        auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect || !rect->canvas()) return false;
        auto& events = harness.runtime().GetModule<engine::UiModule>()->eventSystem();
        const engine::Vector2 at = rect->canvas()->CanvasToScreen(rect->CanvasRect().center());
        // PointerDown takes only a position and would go to whatever lies on top, so the object's
        // own hit is confirmed first.
        if (events.Raycast(at) != &rect->gameObject()) return false;
        events.PointerDown(0, at);
        events.PointerUp(0, at);
        return true;
    }

    // Accepts a null parent, so a failed Find carries through to Click, which then returns false.
    static engine::GameObject* ChildOf(engine::GameObject* parent, const std::string& name) {
        if (!parent) return nullptr;
        for (engine::Transform* child : parent->transform().children()) {
            if (child->gameObject().name() == name) return &child->gameObject();
        }
        return nullptr;
    }

    // SaveScreenshot returns an error text, and an empty one means the picture was written.
    void Shot(const char* name) { ASSERT_EQ(render->SaveScreenshot((shots / name).string()), ""); }
};

TEST_F(HomeCodex, ListsEveryEnemyOfTheLevelsAndPlaysItsClipUntilLeft) {
    ASSERT_EQ(harness.LoadScene(1), "");
    harness.StepSeconds(6.0f); // the start-up message
    Shot("home-with-codex-button.png");
    ASSERT_TRUE(Click(harness.Find("CodexButton")));
    harness.StepSeconds(1.5f);
    ASSERT_EQ(Current(), "EnemyCodexScreen");
    Shot("home-codex.png");

    auto* codex = harness.Find<ScreenManagement::EnemyCodexScreen>("EnemyCodexScreen");
    engine::GameObject* bat = nullptr;
    std::set<std::string> listed;
    for (engine::Transform* child : codex->enemyCodexCardsPanel->transform().children()) {
        auto* card = child->gameObject().GetComponent<EnemyCodexItem>();
        ASSERT_NE(card, nullptr);
        const EnemyCodexDataSO* entry = card->EnemyCodexData();
        ASSERT_NE(entry->EnemySprite, nullptr) << entry->EnemyName;
        ASSERT_NE(entry->VideoClip, nullptr) << entry->EnemyName << " has no clip";
        // The path is tested as stored, so a relative one has to resolve from the working
        // directory of the test.
        EXPECT_TRUE(fs::is_regular_file(entry->VideoClip->file)) << entry->VideoClip->file;
        const std::string& sprite = entry->EnemySprite->name();
        // insert reports false in second when the name is already there. Two cards with the
        // picture "Slime_0" are caught here, since the set comparison below cannot see duplicates.
        EXPECT_TRUE(listed.insert(sprite.substr(sprite.find('#') + 1)).second) << entry->EnemyName << " twice";
        // Picked by name, so the order of the cards may change. If there is no such entry, bat
        // stays null and the click on it fails.
        if (entry->EnemyName == "Bat") bat = &child->gameObject();
    }
    // Equality works both ways: an enemy without a card fails, and so does a card whose picture
    // belongs to no enemy prefab.
    EXPECT_EQ(listed, EnemyPictures()) << "every enemy kind of the levels has exactly one card";

    ASSERT_TRUE(Click(bat));
    harness.StepSeconds(1.5f);
    EXPECT_EQ(codex->ActivePanel(), codex->enemyCodexDetailsPanel.Get());
    EXPECT_EQ(codex->detailsTitle->text(), "Bat");
    EXPECT_FALSE(codex->detailsInformation->text().empty());
    Shot("home-codex-details.png");

    ASSERT_TRUE(Click(harness.Find("WatchButton")));
    engine::VideoPlayer& player = *codex->videoPlayer;
    // Waits step by step, as the number of steps until playback starts is not fixed. The limit of
    // 600 ends the loop if the clip never starts, and the assertion after it reports that.
    for (int i = 0; i < 600 && !player.isPlaying(); ++i) harness.Step();
    ASSERT_TRUE(player.isPlaying()) << "the bat's clip plays on the video panel";
    EXPECT_EQ(player.width(), 192);
    harness.StepSeconds(1.0f);
    // A frame number above 0 shows that playback moves on, beyond the player merely reporting that
    // it plays.
    EXPECT_GT(player.frame(), 0);
    EXPECT_EQ(codex->videoOverlay->color().a, 0.0f);
    Shot("home-codex-video.png");

    // Back from the video: the clip stops at once and the cover is back within a second.
    ASSERT_TRUE(Click(harness.Find("VideoBackButton")));
    harness.Step();
    EXPECT_FALSE(player.isPlaying());
    harness.StepSeconds(1.5f);
    EXPECT_EQ(codex->videoOverlay->color().a, 1.0f);
    EXPECT_EQ(codex->ActivePanel(), codex->enemyCodexDetailsPanel.Get());

    ASSERT_TRUE(Click(harness.Find("DetailsBackButton")));
    harness.StepSeconds(1.5f);
    EXPECT_EQ(codex->ActivePanel(), codex->enemyCodexPanel.Get());
    // Looked up under the codex screen because the name is not unique in this scene: the shop's
    // details screen has a BackButton too.
    ASSERT_TRUE(Click(ChildOf(harness.Find("EnemyCodexScreen"), "BackButton")));
    harness.StepSeconds(1.5f);
    EXPECT_EQ(Current(), "HomeScreen");
}

} // namespace
