/*
 * Walks the touch layout editor through simulated pointer presses and checks where the jump button
 * ends up. Both tests take the same path: load a scene, open its settings, let OpenEditor choose
 * the touch controls, move the edit copy with DragJump and leave through the editor's back button.
 * Press returns false rather than failing, so callers wrap it in an assertion and the first
 * blocked button is reported at its own step. LiveJump then reads the HUD's own button, which is a
 * different object from the copy that was dragged.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/saves/SaveSystem.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "hero/touch/DragHandler.h"
#include "interface/screens/ScreenBase.h"
#include "interface/screens/ScreenStateMachine.h"
#include "interface/screens/ScreensController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int kHome = 1;
constexpr int kLevel = 2;

// The touch layout editor as a player reaches it: settings, controls, touch, edit layout.
class TouchLayoutEditing : public ::testing::Test {
protected:
    engine::testing::Harness harness{interfacetest::Options()};
    // Declared after the harness because members are initialised in order of declaration and this
    // one needs a finished harness.
    std::filesystem::path folder = interfacetest::FreshDataFolder(harness);

    void SetUp() override { harness.runtime().GetModule<engine::RenderModule>()->SetTargetSize(1280, 720); }

    // Follows controller, state machine and screen, and gives "none" when a link is null or the
    // current state is not a ScreenBase. A broken chain therefore shows up as a failed name
    // comparison in the test, not as a crash.
    std::string Current() {
        auto* controller = harness.runtime().FindObjectOfType<ScreenManagement::ScreensController>();
        auto* machine = controller ? controller->screenStateMachine() : nullptr;
        auto* screen = machine ? dynamic_cast<ScreenManagement::ScreenBase*>(machine->currentScreen()) : nullptr;
        return screen && screen->type() ? screen->type()->name : "none";
    }

    engine::EventSystem& Pointers() { return harness.runtime().GetModule<engine::UiModule>()->eventSystem(); }

    // The shift is added in canvas units before the conversion, so a drag has the same length in
    // the layout whatever the scale between canvas and screen. The rect must belong to a canvas,
    // which Press checks before it calls this.
    static engine::Vector2 OnScreen(engine::RectTransform& rect, engine::Vector2 shift = {}) {
        return rect.canvas()->CanvasToScreen(rect.CanvasRect().center() + shift);
    }

    // Searches only the direct children of the named screen, so a BackButton elsewhere is not
    // picked up. The screen itself must exist. A missing button gives null, which Press turns into
    // false.
    engine::GameObject* BackOf(const char* screen) {
        for (engine::Transform* child : harness.Find(screen)->transform().children()) {
            if (child->gameObject().name() == "BackButton") return &child->gameObject();
        }
        return nullptr;
    }

    // Presses the centre of the object, then lets the slides finish; false when something else is
    // under the pointer there.
    bool Press(engine::GameObject* object) {
        auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect || !rect->canvas()) return false;
        const engine::Vector2 at = OnScreen(*rect);
        if (Pointers().Raycast(at) != object) return false;
        Pointers().PointerDown(0, at);
        Pointers().PointerUp(0, at);
        harness.StepSeconds(1.0f);
        return true;
    }
    bool Press(const char* name) { return Press(harness.Find(name)); }

    // From the settings hub to the editor, choosing the touch controls and the fixed stick.
    void OpenEditor() {
        // The ASSERT macros return from the function they stand in, which is why this helper and
        // DragJump return void.
        ASSERT_EQ(Current(), "SettingsScreen");
        ASSERT_TRUE(Press("Controls"));
        ASSERT_EQ(Current(), "ControlsScreen");
        EXPECT_EQ(harness.Find("Editlayout"), nullptr) << "keys and pads have no layout to edit";
        // Touch has to be chosen first: the lookup just above finds no Editlayout object until
        // then.
        ASSERT_TRUE(Press("Touch"));
        ASSERT_TRUE(Press("Fixed"));
        Shot("touch-layout-controls.png");
        ASSERT_TRUE(Press("Editlayout"));
        ASSERT_EQ(Current(), "EditMobileControlsScreen");
    }

    // Drags the jump button's edit copy by (-30, 20) canvas units.
    void DragJump() {
        engine::GameObject* jump = harness.Find("JumpEdit");
        ASSERT_NE(jump, nullptr);
        ASSERT_TRUE(jump->activeInHierarchy()) << "the edit copies show in the editor";
        ASSERT_TRUE(jump->GetComponent<DragHandler>()->canDrag);
        auto& rect = *jump->GetComponent<engine::RectTransform>();
        const engine::Vector2 from = OnScreen(rect);
        // The copy starts at (-131, 52), so a shift of (-30, 20) must leave it at (-161, 72), the
        // numbers both tests look for later.
        const engine::Vector2 to = OnScreen(rect, {-30, 20});
        ASSERT_EQ(Pointers().Raycast(from), jump);
        Pointers().PointerDown(0, from);
        Pointers().PointerMove(0, to);
        Pointers().PointerUp(0, to);
        harness.Step();
        // The drag goes through screen coordinates in floating point, so the result is compared
        // with a small tolerance.
        EXPECT_NEAR(rect.anchoredPosition().x, -161.0f, 1e-3f);
        EXPECT_NEAR(rect.anchoredPosition().y, 72.0f, 1e-3f);
    }

    engine::RectTransform& LiveJump() {
        // The button is looked up anew on each call, so this also works after the level has been
        // loaded again and its objects replaced. The level test calls it while the HUD is
        // inactive, so the search has to take in inactive objects.
        for (auto* rect : harness.runtime().FindObjectsOfType<engine::RectTransform>(true)) {
            if (rect->gameObject().name() == "JumpButton") return *rect;
        }
        // ADD_FAILURE marks the test as failed without returning, which a function with a non-void
        // result needs. The rect returned next only satisfies the reference type and is not the
        // jump button.
        ADD_FAILURE() << "no jump button";
        return *harness.runtime().FindObjectOfType<engine::RectTransform>(true);
    }

    void Shot(const char* name) {
        const auto dir = std::filesystem::path(PLATFORMER_BINARY_DIR) / "test-output";
        std::filesystem::create_directories(dir);
        EXPECT_EQ(harness.runtime().GetModule<engine::RenderModule>()->SaveScreenshot((dir / name).string()), "");
    }
};

// In a level the editor hides the HUD, its copies drag, and leaving saves the layout and puts it on
// the HUD's own controls at once, as in the level started again.
TEST_F(TouchLayoutEditing, InALevelTheDraggedLayoutReachesTheHudAndIsKept) {
    ASSERT_EQ(harness.LoadScene(kLevel), "");
    harness.StepSeconds(2.0f);
    harness.runtime().FindObjectOfType<ScreenManagement::ScreensController>()->LaunchPauseScreen();
    harness.StepSeconds(1.0f);
    // Fetched while the HUD is still showing and kept, so that its active flag can be read after
    // the editor has switched it off.
    engine::GameObject* hud = harness.Find("HUD");
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(Press("SettingsButton"));
    OpenEditor();
    EXPECT_FALSE(hud->activeSelf()) << "the HUD steps aside while its controls are edited";
    DragJump();
    Shot("touch-layout-level.png");
    // Compared exactly because nothing has moved this button yet: only the copy has gone to (-161,
    // 72).
    EXPECT_EQ(LiveJump().anchoredPosition(), (engine::Vector2{-131, 52})) << "the HUD's waits for the end";
    ASSERT_TRUE(Press(BackOf("EditMobileControlsScreen")));
    EXPECT_EQ(Current(), "ControlsScreen");
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_EQ(harness.Find("JumpEdit"), nullptr) << "the edit copies leave with the editor";
    EXPECT_NEAR(LiveJump().anchoredPosition().x, -161.0f, 1e-3f) << "the HUD's jump button moved";
    EXPECT_NEAR(LiveJump().anchoredPosition().y, 72.0f, 1e-3f);
    // Read back through SaveSystem, so this checks what was stored and not what the HUD holds in
    // memory. Element 0 is the x position, and "mobile" follows from pressing Touch in OpenEditor.
    const auto saved = SaveSystem::LoadControlOptionsData();
    ASSERT_TRUE(saved);
    EXPECT_NEAR(saved->jumpButtonPosition[0], -161.0f, 1e-3f);
    EXPECT_EQ(saved->controlsType.value_or(""), "mobile");

    // Loading the level again shows that the layout is also applied when a level starts, not only
    // at the moment the editor closes.
    ASSERT_EQ(harness.LoadScene(kLevel), "");
    harness.StepSeconds(0.5f);
    EXPECT_NEAR(LiveJump().anchoredPosition().x, -161.0f, 1e-3f) << "the level started again keeps the layout";
    EXPECT_NEAR(LiveJump().anchoredPosition().y, 72.0f, 1e-3f);
}

// The home's settings reach the same editor; its layout is the one the levels then lay out.
TEST_F(TouchLayoutEditing, TheHomeEditsTheLayoutTheLevelsUse) {
    ASSERT_EQ(harness.LoadScene(kHome), "");
    harness.StepSeconds(6.0f); // the start-up message shows and fades
    ASSERT_TRUE(Press("SettingsButton"));
    OpenEditor();
    DragJump();
    Shot("touch-layout-home.png");
    ASSERT_TRUE(Press(BackOf("EditMobileControlsScreen")));
    EXPECT_EQ(Current(), "ControlsScreen");

    // This is the first level loaded in this test, so no HUD was there to be moved when the editor
    // closed; the position must come from what the editor kept.
    ASSERT_EQ(harness.LoadScene(kLevel), "");
    harness.StepSeconds(0.5f);
    EXPECT_NEAR(LiveJump().anchoredPosition().x, -161.0f, 1e-3f);
    EXPECT_NEAR(LiveJump().anchoredPosition().y, 72.0f, 1e-3f);
}

} // namespace
