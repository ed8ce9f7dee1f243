/*
 * Drives the on-screen controls with pointer, text and submit events and checks their values,
 * callbacks and rectangles. Each test builds its rects in a UiWorld, adds the control and wires
 * its parts by hand. Pointer positions are in screen pixels while anchoredPosition and CanvasRect
 * are in canvas units, so the tests convert with Screen or multiply offsets by ScaleFactor. The
 * first argument of the pointer calls identifies the finger and ties its moves and release to its
 * press. Where a control needs a frame to start or to move, the test steps the harness before
 * checking.
 */
#include "UiTestWorld.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

using engine::Vector2;

namespace {
// The rects a test needs to look at after building a joystick. The pointers own nothing and are
// valid only while the world that made the rects lives.
struct Stick {
    engine::RectTransform* area;
    engine::RectTransform* background;
    engine::RectTransform* handle;
};

// The joystick comes back through the reference, which also lets the compiler deduce J, so fixed
// and dynamic sticks share one layout. The background is 200 wide, giving the radius of 100 canvas
// units that the deflections below are measured against: 50 units off centre reads as 0.5.
template <class J> Stick MakeJoystick(uitest::UiWorld& world, J*& joystick, Vector2 areaSize) {
    auto& area = world.Rect("JoystickArea", nullptr, {0, 0}, {0, 0}, {areaSize.x / 2, areaSize.y / 2}, areaSize);
    // Invisible, but the dynamic stick depends on it: its base is hidden until a press, so the
    // area is what the finger lands on.
    world.ImageOn(area, engine::Color::clear());
    auto& background = world.Box("Background", &area, {}, {200, 200});
    world.ImageOn(background);
    auto& handle = world.Box("Handle", &background, {}, {80, 80});
    world.ImageOn(handle);
    joystick = area.gameObject().AddComponent<J>();
    joystick->background = &background;
    joystick->handle = &handle;
    return {&area, &background, &handle};
}
} // namespace

// The left thumb steers while the right thumb holds jump; each finger's release only ends its own.
TEST(ControlsTest, JoystickDragAndHeldButtonWithTwoFingers) {
    uitest::UiWorld world;
    engine::FixedJoystick* stick = nullptr;
    Stick parts = MakeJoystick(world, stick, {300, 300});
    auto& jumpRect = world.Rect("Jump", nullptr, {1, 0}, {1, 0}, {-150, 150}, {160, 160});
    world.ImageOn(jumpRect);
    auto* jump = jumpRect.gameObject().AddComponent<engine::OnScreenButton>();
    std::vector<std::string> presses;
    jump->onPress.AddListener(&presses, std::function<void()>([&] { presses.push_back("press"); }));
    jump->onRelease.AddListener(&presses, std::function<void()>([&] { presses.push_back("release"); }));

    const float scale = world.canvas->ScaleFactor();
    const Vector2 centre = world.ScreenCentre(*parts.background);
    const Vector2 jumpAt = world.ScreenCentre(jumpRect);
    world.events().PointerDown(1, centre);
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.0f);
    world.events().PointerDown(2, jumpAt);
    EXPECT_TRUE(jump->isHeld());
    // Half the radius right and a quarter up. Small moves count at once.
    world.events().PointerMove(1, centre + Vector2{50 * scale, 25 * scale});
    // 50 and 25 units over a radius of 100. The pointer offset was multiplied by the scale, and
    // the handle's 50 below shows that the stick divides it out again.
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(stick->Vertical(), 0.25f, 1e-4f);
    EXPECT_NEAR(parts.handle->anchoredPosition().x, 50.0f, 1e-3f);
    // Far past the rim: clamped to length 1.
    world.events().PointerMove(1, centre + Vector2{400 * scale, 0});
    EXPECT_NEAR(stick->Horizontal(), 1.0f, 1e-4f);
    // Jump's finger wanders over the stick: it neither steers it nor lets go of jump.
    world.events().PointerMove(2, centre);
    EXPECT_NEAR(stick->Horizontal(), 1.0f, 1e-4f);
    EXPECT_TRUE(jump->isHeld());
    // A third finger landing on the stick while it is held does not take it over.
    world.events().PointerDown(3, centre + Vector2{-80 * scale, 0});
    EXPECT_NEAR(stick->Horizontal(), 1.0f, 1e-4f);
    // Finger 3 never owned the stick, so its release must not centre it; only finger 1's release
    // does.
    world.events().PointerUp(3, centre);
    world.events().PointerUp(1, centre + Vector2{400 * scale, 0});
    EXPECT_EQ(stick->Direction(), (Vector2{0, 0}));
    EXPECT_EQ(parts.handle->anchoredPosition(), (Vector2{0, 0}));
    EXPECT_TRUE(jump->isHeld());
    // Released over the stick, far from the button. The release still reaches jump, since a finger
    // stays bound to the control it pressed, and the wandering in between has added no extra press
    // or release.
    world.events().PointerUp(2, centre);
    EXPECT_FALSE(jump->isHeld());
    EXPECT_EQ(presses, (std::vector<std::string>{"press", "release"}));
}

TEST(ControlsTest, JoystickDeadZoneAxisOptionsAndSnapping) {
    uitest::UiWorld world;
    engine::FixedJoystick* stick = nullptr;
    Stick parts = MakeJoystick(world, stick, {300, 300});
    const float scale = world.canvas->ScaleFactor();
    const Vector2 centre = world.ScreenCentre(*parts.background);
    stick->deadZone = 0.2f;
    world.events().PointerDown(1, centre + Vector2{15 * scale, 0}); // 0.15 of the radius
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.0f);
    // This offset is (0.3, -0.6) of the radius, outside the dead zone.
    world.events().PointerMove(1, centre + Vector2{30 * scale, -60 * scale});
    stick->axisOptions = engine::AxisOptions::Horizontal;
    // The new axis option is applied when the pointer next moves, so the finger is nudged by one
    // unit to make the stick work out its value again.
    world.events().PointerMove(1, centre + Vector2{30 * scale, -61 * scale});
    // The dead zone only cuts off small input and does not rescale the rest: 0.3 stays 0.3 rather
    // than becoming (0.3 - 0.2) / 0.8 = 0.125.
    EXPECT_NEAR(stick->Horizontal(), 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(stick->Vertical(), 0.0f);
    stick->axisOptions = engine::AxisOptions::Both;
    stick->snapX = stick->snapY = true;
    // The offset is (0.6, -0.1). Snapping turns the larger part into a full 1 and drops the
    // smaller one to 0.
    world.events().PointerMove(1, centre + Vector2{60 * scale, -10 * scale}); // close to the x axis
    EXPECT_FLOAT_EQ(stick->Horizontal(), 1.0f);
    EXPECT_FLOAT_EQ(stick->Vertical(), 0.0f);
    world.events().PointerUp(1, centre);
}

TEST(ControlsTest, DynamicJoystickAppearsUnderTheFingerAndFollowsIt) {
    uitest::UiWorld world;
    engine::DynamicJoystick* stick = nullptr;
    Stick parts = MakeJoystick(world, stick, {800, 600});
    world.harness.Step(); // Start hides the base
    EXPECT_FALSE(parts.background->gameObject().activeSelf());
    const float scale = world.canvas->ScaleFactor();
    const Vector2 press = world.Screen({500, 200});
    world.events().PointerDown(4, press);
    EXPECT_TRUE(parts.background->gameObject().activeSelf());
    // The base is centred on the finger, so the press alone gives no deflection; only movement
    // from there steers.
    const engine::Rect base = parts.background->CanvasRect();
    EXPECT_NEAR(base.center().x, 500.0f, 0.01f);
    EXPECT_NEAR(base.center().y, 200.0f, 0.01f);
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.0f);
    // Pulled 150 right with a radius of 100: full deflection, and the base follows by 50.
    world.events().PointerMove(4, press + Vector2{150 * scale, 0});
    EXPECT_NEAR(stick->Horizontal(), 1.0f, 1e-4f);
    // The base moves just far enough to keep the finger on its rim: 150 - 100 = 50, from 500 to
    // 550.
    EXPECT_NEAR(parts.background->CanvasRect().center().x, 550.0f, 0.01f);
    world.events().PointerUp(4, press);
    EXPECT_FALSE(parts.background->gameObject().activeSelf());
}

TEST(ControlsTest, SliderReportsValueChangesFromPointerAndCode) {
    uitest::UiWorld world;
    auto& track = world.Box("Volume", nullptr, {0, 0}, {400, 40});
    world.ImageOn(track);
    auto& fillArea = world.Rect("FillArea", &track, {0, 0}, {1, 1}, {}, {});
    // The fill has no size of its own and its anchors start with no width, so the widths measured
    // below are entirely the slider's doing.
    auto& fill = world.Rect("Fill", &fillArea, {0, 0}, {0, 1}, {}, {});
    world.ImageOn(fill);
    auto* slider = track.gameObject().AddComponent<engine::Slider>();
    slider->fillRect = &fill;
    slider->minValue = 0;
    slider->maxValue = 10;
    std::vector<float> values;
    slider->onValueChanged.AddListener(&values, std::function<void(float)>([&](float v) { values.push_back(v); }));
    const engine::Rect r = track.CanvasRect();
    world.events().PointerDown(0, world.Screen({r.x + 100, r.center().y}));
    world.events().PointerMove(0, world.Screen({r.x + 300, r.center().y}));
    world.events().PointerMove(0, world.Screen({r.x + 900, r.center().y})); // past the end
    world.events().PointerUp(0, world.Screen({r.x + 900, r.center().y}));
    // The track is 400 wide for a range of 0 to 10: 100 units in gives 2.5, 300 gives 7.5, and 900
    // is clamped to 10. The release at the same spot reports nothing new.
    EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f, 10.0f}));
    EXPECT_NEAR(fill.CanvasRect().width, 400.0f, 0.01f);
    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value, 3.0f);
    // 3.4 was rounded to 3, and the fill follows the rounded value: 3 / 10 of 400 is 120.
    EXPECT_NEAR(fill.CanvasRect().width, 120.0f, 0.01f);
    slider->SetValue(3.0f); // unchanged: no callback
    slider->SetValueWithoutNotify(5.0f);
    // Three values from the pointer plus the rounded 3. Setting 3 again is no change, and
    // SetValueWithoutNotify moves the value to 5 without a call.
    EXPECT_EQ(values.size(), 4u);
    slider->SetInteractable(false);
    // On an enabled slider this press near the left end would pull the value down to 0, so the 5
    // below shows that it was ignored.
    world.events().PointerDown(0, world.Screen({r.x + 10, r.center().y}));
    world.events().PointerUp(0, world.Screen({r.x + 10, r.center().y}));
    EXPECT_FLOAT_EQ(slider->value, 5.0f);
}

TEST(ControlsTest, ToggleFlipsOnClickAndShowsItsCheck) {
    uitest::UiWorld world;
    auto& box = world.Box("Music", nullptr, {0, 0}, {60, 60});
    world.ImageOn(box);
    auto& check = world.Box("Check", &box, {}, {40, 40});
    auto& checkImage = world.ImageOn(check);
    auto* toggle = box.gameObject().AddComponent<engine::Toggle>();
    toggle->graphic = &checkImage;
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener(&seen, std::function<void(bool)>([&](bool v) { seen.push_back(v); }));
    world.harness.Step();
    const Vector2 at = world.ScreenCentre(box);
    world.events().PointerDown(0, at);
    world.events().PointerUp(0, at);
    // The toggle starts out on, so the first click turns it off.
    EXPECT_FALSE(toggle->isOn);
    EXPECT_FALSE(checkImage.enabled());
    // A change made from code notifies the listener just as a click does, which is where the
    // second entry in seen comes from.
    toggle->SetIsOn(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(checkImage.enabled());
}

namespace {
// Records when a drag begins and ends on its object. The handlers use log without a check, so it
// has to be set before the first drag.
struct DragLog : engine::Behaviour, engine::IBeginDragHandler, engine::IEndDragHandler {
    std::vector<std::string>* log = nullptr;
    void OnBeginDrag(engine::PointerEventData&) override { log->push_back("begin"); }
    void OnEndDrag(engine::PointerEventData&) override { log->push_back("end"); }
};
} // namespace

TEST(ControlsTest, ScrollViewDragsCoastsSpringsBackAndCancelsTheButtonPress) {
    uitest::UiWorld world;
    // The runtime is told about this test's own type before the component is added below.
    world.harness.runtime().types.Add<DragLog, engine::Behaviour>("DragLog");
    auto& view = world.Box("Scroll", nullptr, {0, 0}, {400, 200});
    world.ImageOn(view);
    auto* scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    auto& content = world.Rect("Content", &view, {0, 0.5f}, {0, 0.5f}, {}, {1200, 200});
    // With pivot and anchor both at the left edge, the content's x is simply its scroll offset: 0
    // at the start and 400 - 1200 = -800 at the far end. The checks below rely on that range.
    content.SetPivot({0, 0.5f});
    auto& card = world.Box("Card", &content, {-400, 0}, {100, 100});
    world.ImageOn(card);
    int cardClicks = 0;
    auto* button = card.gameObject().AddComponent<engine::Button>();
    button->onClick.AddListener(&cardClicks, std::function<void()>([&] { ++cardClicks; }));
    auto& barRect = world.Rect("Bar", &view, {0, 0}, {1, 0}, {0, -10}, {0, 20});
    auto& handle = world.Rect("BarHandle", &barRect, {0, 0}, {1, 1}, {}, {});
    auto* bar = barRect.gameObject().AddComponent<engine::Scrollbar>();
    bar->handleRect = &handle;
    scroll->content = &content;
    scroll->vertical = false;
    scroll->horizontalScrollbar = bar;
    std::vector<std::string> drags;
    view.gameObject().AddComponent<DragLog>()->log = &drags;
    world.harness.Step();
    // The handle's size is the visible share of the content, a third here.
    EXPECT_NEAR(bar->size, 400.0f / 1200.0f, 1e-4f);
    EXPECT_FLOAT_EQ(bar->value, 0.0f);

    const float scale = world.canvas->ScaleFactor();
    const Vector2 start = world.ScreenCentre(card);
    world.events().PointerDown(0, start);
    // Stepping after each move spreads the drag over five frames, so the scroll view has motion
    // over time from which to take the velocity it coasts with.
    for (int i = 1; i <= 5; ++i) {
        world.events().PointerMove(0, start - Vector2{40.0f * i * scale, 0});
        world.harness.Step();
    }
    // Five moves of 40 add up to the full 200, so the content has followed the finger one to one
    // with nothing lost at the start of the drag.
    EXPECT_NEAR(content.anchoredPosition().x, -200.0f, 0.01f);
    world.events().PointerUp(0, start - Vector2{200 * scale, 0});
    EXPECT_EQ(cardClicks, 0); // the drag took the press away from the card
    // The press landed on the card, yet the drag went to the view that holds it, with one begin
    // and one end over all five moves.
    EXPECT_EQ(drags, (std::vector<std::string>{"begin", "end"}));
    EXPECT_LT(scroll->velocity.x, -100.0f);
    // Coasting on, slowing down, and never past the right end.
    const float released = content.anchoredPosition().x;
    world.harness.Step(120);
    EXPECT_LT(content.anchoredPosition().x, released - 10.0f);
    // The limit is the -800 from above, with half a unit of slack for settling.
    EXPECT_GE(content.anchoredPosition().x, -800.0f - 0.5f);
    EXPECT_NEAR(bar->value, -content.anchoredPosition().x / 800.0f, 1e-3f);

    // Pulled past the start, it springs back to 0.
    scroll->SetHorizontalNormalizedPosition(0.0f);
    // Any speed left from coasting is cleared first, so the return from 150 is the work of the
    // spring alone.
    scroll->StopMovement();
    content.SetAnchoredX(150.0f);
    world.harness.Step(120);
    EXPECT_NEAR(content.anchoredPosition().x, 0.0f, 0.5f);

    // The scrollbar drives the content.
    bar->SetValue(0.5f);
    // Half of the 800 units of travel. No step comes in between: setting the bar moves the content
    // at once.
    EXPECT_NEAR(content.anchoredPosition().x, -400.0f, 0.01f);
}

TEST(ControlsTest, InputFieldTakesTextWhileSelectedAndEndsOnSubmitOrAPressElsewhere) {
    uitest::UiWorld world;
    auto& fieldRect = world.Box("Name", nullptr, {0, 0}, {300, 50});
    world.ImageOn(fieldRect);
    auto& labelRect = world.Rect("Label", &fieldRect, {0, 0}, {1, 1}, {}, {});
    auto* label = labelRect.gameObject().AddComponent<engine::Text>();
    auto& hintRect = world.Rect("Hint", &fieldRect, {0, 0}, {1, 1}, {}, {});
    auto* hint = hintRect.gameObject().AddComponent<engine::Text>();
    auto* field = fieldRect.gameObject().AddComponent<engine::InputField>();
    field->textComponent = label;
    field->placeholder = hint;
    // The minus sign counts towards the limit, which applies to the characters that are accepted.
    // Cutting the raw input "-1a2\n34567" at five first would leave just "-12".
    field->characterLimit = 5;
    field->contentType = engine::InputContentType::IntegerNumber;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener(&ended, std::function<void(std::string)>([&](std::string s) { ended.push_back(s); }));
    world.harness.Step();
    world.events().TextInput("12"); // not selected yet
    EXPECT_EQ(field->text, "");
    const Vector2 at = world.ScreenCentre(fieldRect);
    world.events().PointerDown(0, at);
    world.events().PointerUp(0, at);
    EXPECT_TRUE(field->isFocused());
    world.events().TextInput("-1a2\n34567");
    EXPECT_EQ(field->text, "-1234"); // letters and the newline refused, cut at five characters
    // The label mirrors the text as soon as it changes, and the hint is hidden once there is
    // something to show.
    EXPECT_EQ(label->text(), "-1234");
    EXPECT_FALSE(hint->enabled());
    world.events().Backspace();
    world.events().Submit();
    // Backspace took the last digit before Submit, so the callback gets the final text. Submitting
    // also drops the focus, so the field must be clicked again before it takes more input.
    EXPECT_EQ(ended, (std::vector<std::string>{"-123"}));
    EXPECT_FALSE(field->isFocused());
    world.events().PointerDown(0, at);
    world.events().PointerUp(0, at);
    // The press alone ends the edit, without waiting for a release.
    world.events().PointerDown(0, world.Screen({10, 10})); // elsewhere
    EXPECT_FALSE(field->isFocused());
    // The second edit is reported too, although nothing was typed during it.
    EXPECT_EQ(ended.size(), 2u);
}
