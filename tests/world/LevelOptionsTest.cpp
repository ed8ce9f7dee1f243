#include "core/saves/GameOptionsController.h"
#include "core/saves/SaveSystem.h"
#include "core/values/BoolVariable.h"
#include "core/values/StringVariable.h"
#include "engine/Runtime.h"
#include "engine/camera/FollowCamera.h"
#include "engine/time/Time.h"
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
        bridge.weaponAutoPickupRef.Variable = Make<BoolVariable>("pickup");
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

} // namespace
