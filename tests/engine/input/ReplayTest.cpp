/*
 * Plays a scripted run of keys, stick, pad buttons and fingers while recording it, sends the
 * recording through its file, and replays it in fresh worlds. After each frame the world is boiled
 * down to one line of text, and the lines of the live run and the replays must match. Input is
 * queued before the frame that should see it, and state is read after that frame. Further tests
 * cover malformed recordings and the static axis and key queries.
 */
#include "InputWorld.h"

#include "engine/input/Input.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputRecording.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <sstream>

using engine::InputRecording;
using engine::InputReplay;
using engine::InputSystem;
using engine::Vector2;
using engine::testing::Harness;

namespace {
// Walks with "Move" and counts jumps, so that its state depends on every input it saw.
class Walker : public engine::Behaviour {
public:
    std::unique_ptr<engine::InputActionAsset> controls;
    int jumps = 0;
    // Jump arrives through a callback and Move is polled in Update, so both ways of reading
    // actions take part in the compared state.
    void Awake() override {
        controls = GameControls();
        controls->FindAction("Jump")->performed.Add(this, [this](const engine::InputCallbackContext&) { ++jumps; });
        controls->FindActionMap("Gameplay")->Enable();
    }
    void Update() override {
        Vector2 move = controls->FindAction("Move")->ReadValue<Vector2>();
        auto position = transform().position();
        transform().SetPosition({position.x + move.x * engine::Time::deltaTime() * 5.0f,
                                 position.y + move.y * engine::Time::deltaTime() * 5.0f, 0.0f});
    }
};

// Floats print with the stream's default six significant digits, so runs count as equal when they
// agree that far. Frame count and unscaled time are included so that a drifting clock shows even
// when the walker stands still.
std::string State(Harness& world, Walker& walker) {
    std::ostringstream line;
    auto position = walker.transform().position();
    line << world.runtime().time.frameCount << " " << position.x << " " << position.y << " " << walker.jumps << " "
         << engine::Input::GetAxisRaw("Horizontal") << " " << world.runtime().time.unscaledTime;
    const engine::InputDevices& devices = world.runtime().GetModule<InputSystem>()->devices();
    line << " touches " << devices.touchCount() << " " << devices.primaryTouch().position.x << " "
         << devices.primaryTouch().position.y;
    return line.str();
}

// A scripted player: keys, stick, pad buttons and fingers over 150 frames of uneven length.
void Play(InputSystem& input, int frame) {
    if (frame == 3) input.QueueKey("d", true);
    if (frame == 20) input.QueueKey("space", true);
    if (frame == 24) input.QueueKey("space", false);
    if (frame == 40) input.QueueKey("d", false);
    if (frame == 41) input.QueueGamepadAdded(0);
    // x slides from -0.01 at frame 41 to -0.49 at frame 89, so the stick sends a new value on each
    // of these frames.
    if (frame >= 41 && frame < 90)
        input.QueueStick(engine::GamepadStick::Left, {-0.01f * static_cast<float>(frame - 40), 0.3f});
    if (frame == 60) input.QueueGamepadButton(SDL_CONTROLLER_BUTTON_A, true);
    if (frame == 61) input.QueueGamepadButton(SDL_CONTROLLER_BUTTON_A, false);
    if (frame == 90) input.QueueStick(engine::GamepadStick::Left, {0, 0});
    if (frame == 100) {
        input.QueueKey("w", true);
        input.QueueKey("a", true);
    }
    if (frame == 130) input.QueueGamepadRemoved(0);
    // Two fingers: one holds and moves, one taps meanwhile.
    if (frame == 110) input.QueueTouch(0, engine::TouchPhase::Began, {300, 200});
    // The frame number is added to 300, so x runs from 411 at frame 111 to 419 at frame 119.
    if (frame > 110 && frame < 120) input.QueueTouch(0, engine::TouchPhase::Moved, {300.0f + frame, 200});
    if (frame == 112) input.QueueTouch(1, engine::TouchPhase::Began, {1500, 150});
    if (frame == 114) input.QueueTouch(1, engine::TouchPhase::Ended, {1500, 150});
    if (frame == 125) input.QueueTouch(0, engine::TouchPhase::Ended, {420, 200});
}

// Frames 0, 7, 14 and so on last twice as long as the rest: 22 long and 128 short ones in a run of
// 150. A replay that assumed an even frame length would give other positions and times.
float DeltaOf(int frame) { return frame % 7 == 0 ? 1.0f / 30.0f : 1.0f / 60.0f; }

// No frame length is passed in: timing and input come from the recording until Step returns false.
// The walker is made before the first step, as in the recorded run, so both start alike.
std::vector<std::string> Replay(const InputRecording& recording) {
    Harness world(InputWorld());
    auto& walker = *world.Create("Walker").AddComponent<Walker>();
    InputReplay replay(recording);
    std::vector<std::string> states;
    while (replay.Step(world.runtime())) states.push_back(State(world, walker));
    return states;
}
} // namespace

TEST(ReplayTest, ARecordedRunReplaysFrameForFrame) {
    constexpr int kFrames = 150;
    std::vector<std::string> original;
    InputRecording recorded;
    {
        // This world ends with the block, before Replay builds its own.
        Harness world(InputWorld());
        auto& walker = *world.Create("Walker").AddComponent<Walker>();
        auto& input = *world.runtime().GetModule<InputSystem>();
        input.StartRecording("scenes/Players.scene.json", 7);
        for (int frame = 0; frame < kFrames; ++frame) {
            Play(input, frame);
            world.runtime().Frame(DeltaOf(frame));
            original.push_back(State(world, walker));
        }
        recorded = input.StopRecording();
        // A run in which the input did nothing would replay just as well, so this proves that
        // presses reached the walker.
        EXPECT_EQ(walker.jumps, 2);
    }
    ASSERT_EQ(recorded.frameCount, static_cast<std::uint64_t>(kFrames));

    // Through the file format, as `--replay` reads it.
    std::filesystem::path file = std::filesystem::path(PLATFORMER_BINARY_DIR) / "replay-test.json";
    std::string error;
    ASSERT_TRUE(recorded.Save(file, error)) << error;
    InputRecording loaded;
    ASSERT_TRUE(InputRecording::Load(file, loaded, error)) << error;
    EXPECT_EQ(loaded.ToJson(), recorded.ToJson());
    EXPECT_EQ(loaded.scene, "scenes/Players.scene.json");
    EXPECT_EQ(loaded.seed, 7u);

    // The second replay is held against the first, so anything a finished replay leaves behind
    // would show.
    std::vector<std::string> first = Replay(loaded);
    std::vector<std::string> second = Replay(loaded);
    ASSERT_EQ(first.size(), original.size());
    for (std::size_t frame = 0; frame < original.size(); ++frame) {
        ASSERT_EQ(first[frame], original[frame]) << "frame " << frame;
        ASSERT_EQ(second[frame], first[frame]) << "frame " << frame;
    }
}

TEST(ReplayTest, BadRecordingsAreRefusedWithTheEntryNamed) {
    struct Case {
        const char* what;
        const char* text;
        // A part of the error text that starts with the JSON path of the bad entry.
        const char* expected;
    };
    // Frames count from 0, so with a frameCount of 2 the last valid frame is 1 and 2 is refused.
    // For entries out of order the later one is named: 3 after 4 gives /frames/1.
    const std::vector<Case> cases{
        {"no frame count", R"j({"version": 1, "frameDelta": 0.016, "frames": []})j", "/frameCount"},
        {"frame past the end", R"j({"version": 1, "frameDelta": 0.016, "frameCount": 2, "frames": [{"frame": 2}]})j",
         "/frames/0/frame"},
        {"frames out of order",
         R"j({"version": 1, "frameDelta": 0.016, "frameCount": 9, "frames": [{"frame": 4}, {"frame": 3}]})j",
         "/frames/1/frame"},
        {"unknown event",
         R"j({"version": 1, "frameDelta": 0.016, "frameCount": 9, "frames": [{"frame": 1, "events": [{"kind": "mouse"}]}]})j",
         "/frames/0/events/0: unknown device event kind 'mouse'"},
        {"negative delta", R"j({"version": 1, "frameDelta": -1, "frameCount": 1, "frames": []})j", "/frameDelta"},
    };
    for (const Case& c : cases) {
        InputRecording out;
        std::string error;
        EXPECT_FALSE(InputRecording::FromJson(nlohmann::json::parse(c.text), out, error)) << c.what;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << "\n  got: " << error;
    }
}

TEST(LegacyInputTest, AxesAndKeysOfThisFrame) {
    Harness world(InputWorld());
    auto& input = *world.runtime().GetModule<InputSystem>();
    const auto space = engine::KeyFromName("space");
    input.QueueKey("d", true);
    input.QueueKey("space", true);
    world.Step();
    EXPECT_EQ(engine::Input::GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_TRUE(engine::Input::GetKeyDown(space));
    EXPECT_TRUE(engine::Input::GetKey(space));
    // Nothing new is queued: the key stays held but its down edge is over after one frame.
    world.Step();
    EXPECT_FALSE(engine::Input::GetKeyDown(space));
    EXPECT_TRUE(engine::Input::GetKey(space));
    input.QueueKey("a", true); // both directions: rest
    input.QueueKey("space", false);
    world.Step();
    EXPECT_EQ(engine::Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_TRUE(engine::Input::GetKeyUp(space));
    input.QueueKey("a", false);
    input.QueueKey("d", false);
    input.QueueStick(engine::GamepadStick::Left, {0.1f, -0.6f}); // x inside the dead zone
    world.Step();
    EXPECT_EQ(engine::Input::GetAxisRaw("Horizontal"), 0.0f);
    // Outside the dead zone the value comes through unscaled.
    EXPECT_FLOAT_EQ(engine::Input::GetAxisRaw("Vertical"), -0.6f);
    // An unknown axis reads as 0 and logs a message.
    EXPECT_EQ(engine::Input::GetAxisRaw("Sideways"), 0.0f);
    EXPECT_TRUE(world.LogContains("Input axis 'Sideways' is not set up"));
}
