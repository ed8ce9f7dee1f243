#include "core/saves/GameOptionsController.h"
#include "core/saves/SaveSystem.h"
#include "core/values/BoolVariable.h"
#include "core/values/StringVariable.h"
#include "engine/Runtime.h"
#include "engine/camera/FollowCamera.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "hero/Agent.h"
#include "hero/weapons/AgentWeaponManager.h"
#include "hero/weapons/WeaponData.h"
#include "interface/screens/CameraScreen.h"
#include "tests/core/flow/FlowWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Options {
    std::string camera;
    int framesPerSecond;
    std::string quotes;
    bool weaponAutoPickup = false;
};

struct LevelOptionsTest : FlowWorld {
    void Save(const Options& options) {
        auto& bridge = Add<GameOptionsController>("Options");
        auto text = [this](const std::string& name, const std::string& value) {
            auto* variable = Make<StringVariable>(name);
            variable->Value = value;
            return StringReference{variable};
        };
        bridge.gameDifficultyRef = text("difficulty", "easy");
        bridge.cameraSizeRef = text("camera", options.camera);
        bridge.framesPerSecond = IntReference(options.framesPerSecond);
        bridge.battleQuotesStateRef = text("quotes", options.quotes);
        auto* pickup = Make<BoolVariable>("pickup");
        pickup->Value = options.weaponAutoPickup;
        bridge.weaponAutoPickupRef.Variable = pickup;
        ASSERT_TRUE(SaveSystem::SaveGameOptionsData(bridge));
    }
    engine::FollowCamera* HeroCamera() {
        engine::FollowCamera* best = nullptr;
        for (auto* camera : world.runtime().FindObjectsOfType<engine::FollowCamera>()) {
            if (!best || camera->priority > best->priority) best = camera;
        }
        return best;
    }
};

// What the options file holds shows in a level from its first frame: the camera's size, the
// engine's frame rate and the start-up quote; no file gives the middle camera, 60 frames and quotes.
TEST_F(LevelOptionsTest, TheSavedOptionsShowInTheLevel) {
    const struct {
        const char* name;
        std::optional<Options> saved;
        float cameraSize;
        int frameRate;
        bool quote;
    } cases[] = {{"no options file", std::nullopt, 100.0f, 60, true},
                 {"close, 90 frames, no quotes", Options{"level_1", 90, "off"}, 90.0f, 90, false},
                 {"wide, 120 frames, quotes", Options{"level_3", 120, "on"}, 110.0f, 120, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(File("options.data"));
        if (c.saved) Save(*c.saved);
        Enter(2);
        engine::FollowCamera* camera = HeroCamera();
        ASSERT_NE(camera, nullptr);
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.cameraSize);
        EXPECT_EQ(engine::Time::targetFrameRate(), c.frameRate);
        EXPECT_EQ(data()->ShowStartupMessage, c.quote);
    }
}

// The camera screen's choice, made from the pause screen, resizes the hero's view at once.
TEST_F(LevelOptionsTest, ACameraChoiceResizesTheViewAtOnce) {
    Enter(2);
    auto* screen = world.runtime().FindObjectOfType<ScreenManagement::CameraScreen>(true);
    ASSERT_NE(screen, nullptr);
    for (const auto& [key, size] : {std::pair{"level_3", 110.0f}, {"level_1", 90.0f}, {"level_2", 100.0f}}) {
        screen->ToggleCameraSize(key);
        EXPECT_FLOAT_EQ(HeroCamera()->orthographicSize, size) << key;
    }
}

// Level 3 lays the throwing knife a few steps from the start. With auto-pickup on (the options
// screen's choice, kept in the options file) the hero runs over it with the knife in hand; off, and
// with no options file, the knife goes into the inventory and the sword stays in hand.
TEST_F(LevelOptionsTest, AutoPickupDecidesWhetherAPickedWeaponGoesToTheHand) {
    const struct {
        const char* name;
        std::optional<bool> saved;
        const char* inHand;
    } cases[] = {{"no options file", std::nullopt, "Sword"},
                 {"auto-pickup off", false, "Sword"},
                 {"auto-pickup on", true, "Throwing Knife"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(File("options.data"));
        if (c.saved) Save(Options{"level_2", 60, "off", *c.saved});
        Enter(3);
        auto* hero = world.Find<Agent>("HeroBody");
        auto* weapons = world.runtime().FindObjectOfType<AgentWeaponManager>();
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(weapons, nullptr);
        ASSERT_EQ(weapons->WeaponCount(), 1) << "the sword alone at the start";
        auto& input = *world.runtime().GetModule<engine::InputSystem>();
        input.QueueKey("d", true);
        for (int i = 0; i < 240 && hero->transform().position().x < 340.0f; ++i) world.Step(1);
        input.QueueKey("d", false);
        world.Step(1);
        ASSERT_GE(hero->transform().position().x, 340.0f) << "the hero ran past the knife";
        EXPECT_EQ(weapons->WeaponCount(), 2) << "the knife is the hero's either way";
        ASSERT_NE(hero->CurrentWeapon(), nullptr);
        EXPECT_EQ(hero->CurrentWeapon()->weaponName, c.inHand);
    }
}

} // namespace
