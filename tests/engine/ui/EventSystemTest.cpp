#include "UiTestWorld.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OnScreenButton.h"

#include <gtest/gtest.h>

using engine::Vector2;

namespace {
struct Clicks {
    int count = 0;
};

// The image gives the raycast something to hit. The listener keeps a reference to clicks, so the
// caller's counter must stay alive for as long as the button can be clicked.
engine::Button& MakeButton(uitest::UiWorld& world, const std::string& name, engine::Component* parent, Vector2 at,
                           Vector2 size, int& clicks) {
    auto& rect = world.Box(name, parent, at, size);
    world.ImageOn(rect);
    auto* button = rect.gameObject().AddComponent<engine::Button>();
    button->onClick.AddListener(&clicks, std::function<void()>([&clicks] { ++clicks; }));
    return *button;
}

// Press and release share one point and one finger id, with no frame stepped between, so callers
// can check their counters straight after the call.
void Tap(uitest::UiWorld& world, Vector2 screen, int finger = 0) {
    world.events().PointerDown(finger, screen);
    world.events().PointerUp(finger, screen);
}
} // namespace

TEST(EventSystemTest, TopmostTargetTakesThePressThroughABlockingOverlay) {
    uitest::UiWorld world;
    int playClicks = 0;
    auto& play = MakeButton(world, "Play", nullptr, {0, 0}, {200, 80}, playClicks);
    const Vector2 at = world.ScreenCentre(*play.GetComponent<engine::RectTransform>());
    Tap(world, at);
    EXPECT_EQ(playClicks, 1);

    // A full-screen overlay drawn later (a later sibling) is on top: invisible, it still blocks.
    auto& overlay = world.Rect("Overlay", nullptr, {0, 0}, {1, 1}, {}, {});
    engine::Image& cover = world.ImageOn(overlay, engine::Color::clear());
    EXPECT_EQ(world.events().Raycast(at), &overlay.gameObject());
    Tap(world, at);
    EXPECT_EQ(playClicks, 1);

    // Not a raycast target, or in a group that does not block, it lets the press through.
    cover.SetRaycastTarget(false);
    Tap(world, at);
    EXPECT_EQ(playClicks, 2);
    cover.SetRaycastTarget(true);
    auto* group = overlay.gameObject().AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    Tap(world, at);
    EXPECT_EQ(playClicks, 3);
    group->blocksRaycasts = true;
    // An inactive overlay is not there at all.
    overlay.gameObject().SetActive(false);
    Tap(world, at);
    EXPECT_EQ(playClicks, 4);
    overlay.gameObject().SetActive(true);

    // A canvas with a higher sorting order is above all of this one.
    engine::GameObject& hudRoot = world.harness.Create("Hud");
    hudRoot.AddComponent<engine::RectTransform>();
    hudRoot.AddComponent<engine::Canvas>()->sortingOrder = -1;
    overlay.gameObject().SetActive(false);
    auto& low = world.Rect("Low", hudRoot.GetComponent<engine::RectTransform>(), {0, 0}, {1, 1}, {}, {});
    world.ImageOn(low);
    EXPECT_EQ(world.events().Raycast(at), &play.gameObject());
    hudRoot.GetComponent<engine::Canvas>()->sortingOrder = 1;
    EXPECT_EQ(world.events().Raycast(at), &low.gameObject());
}

// Three ways a button can refuse a click, and what each means for the look and for what is behind.
TEST(EventSystemTest, DisabledVersusNonInteractableVersusNotARaycastTarget) {
    enum class Off { ComponentDisabled, NotInteractable, NotRaycastTarget };
    struct Case {
        Off how;
        bool backgroundClicked; // the press reaches the button behind
        bool disabledLook;
    };
    for (const Case& c : {Case{Off::ComponentDisabled, false, false}, Case{Off::NotInteractable, false, true},
                          Case{Off::NotRaycastTarget, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.how));
        uitest::UiWorld world;
        int backClicks = 0, frontClicks = 0;
        MakeButton(world, "Back", nullptr, {0, 0}, {600, 600}, backClicks);
        engine::Button& front = MakeButton(world, "Front", nullptr, {0, 0}, {200, 100}, frontClicks);
        auto* image = front.GetComponent<engine::Image>();
        const Vector2 at = world.ScreenCentre(*front.GetComponent<engine::RectTransform>());
        Tap(world, at);
        ASSERT_EQ(frontClicks, 1);
        ASSERT_EQ(backClicks, 0);

        switch (c.how) {
        case Off::ComponentDisabled:
            front.SetEnabled(false);
            break;
        case Off::NotInteractable:
            front.SetInteractable(false);
            break;
        case Off::NotRaycastTarget:
            image->SetRaycastTarget(false);
            break;
        }
        world.harness.Step();
        Tap(world, at);
        EXPECT_EQ(frontClicks, 1);
        // A disabled button's image still catches the press, and the back button is a sibling,
        // not a parent, so the press goes nowhere; only a graphic that is no target lets it through.
        EXPECT_EQ(backClicks, c.backgroundClicked ? 1 : 0);
        EXPECT_EQ(image->tint() == front.colors.disabledColor, c.disabledLook);
    }
}

TEST(EventSystemTest, ADisabledButtonPassesTheClickToAHandlerAboveIt) {
    uitest::UiWorld world;
    int cardClicks = 0, buyClicks = 0;
    engine::Button& card = MakeButton(world, "Card", nullptr, {0, 0}, {300, 400}, cardClicks);
    // A child of the card and inside its area: the card reaches 200 either way from its centre,
    // and this button covers 120 to 180 below it. The tapped point is therefore over both.
    engine::Button& buy = MakeButton(world, "Buy", &card, {0, -150}, {200, 60}, buyClicks);
    const Vector2 at = world.ScreenCentre(*buy.GetComponent<engine::RectTransform>());
    Tap(world, at);
    EXPECT_EQ(buyClicks, 1);
    // One click goes to one handler; the card does not get it as well.
    EXPECT_EQ(cardClicks, 0);
    buy.SetEnabled(false); // no longer a handler: the card above it takes the click
    Tap(world, at);
    EXPECT_EQ(cardClicks, 1);
    buy.SetEnabled(true);
    buy.SetInteractable(false); // still the handler, and deaf
    Tap(world, at);
    EXPECT_EQ(buyClicks, 1);
    EXPECT_EQ(cardClicks, 1);
}

TEST(EventSystemTest, ClickNeedsReleaseOverThePressedObjectAndGroupsCanMakeControlsDeaf) {
    uitest::UiWorld world;
    int a = 0, b = 0;
    engine::Button& left = MakeButton(world, "Left", nullptr, {-200, 0}, {100, 100}, a);
    engine::Button& right = MakeButton(world, "Right", nullptr, {200, 0}, {100, 100}, b);
    const Vector2 l = world.ScreenCentre(*left.GetComponent<engine::RectTransform>());
    const Vector2 r = world.ScreenCentre(*right.GetComponent<engine::RectTransform>());
    world.events().PointerDown(0, l);
    world.events().PointerUp(0, r); // slid off: no click on either
    // Counters only go up, so a sum of zero proves that neither button was clicked.
    EXPECT_EQ(a + b, 0);

    auto* group = left.gameObject().AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    world.harness.Step();
    // The button's own flag was never touched; the group on its object is enough to turn it off.
    EXPECT_FALSE(left.IsInteractable());
    EXPECT_EQ(left.GetComponent<engine::Image>()->tint(), left.colors.disabledColor);
    Tap(world, l);
    EXPECT_EQ(a, 0);
}

TEST(EventSystemTest, MasksLimitWhereChildrenAreHit) {
    uitest::UiWorld world;
    auto& viewport = world.Box("Viewport", nullptr, {0, 0}, {200, 200});
    viewport.gameObject().AddComponent<engine::RectMask2D>();
    auto& item = world.Box("Item", &viewport, {150, 0}, {200, 100}); // half outside the viewport
    world.ImageOn(item);
    EXPECT_EQ(world.events().Raycast(world.Screen({960 + 90, 540})), &item.gameObject());
    EXPECT_EQ(world.events().Raycast(world.Screen({960 + 150, 540})), nullptr); // clipped away

    // The circle transition: a cover drawn only outside a round hole catches input outside it.
    auto& hole = world.Box("Hole", nullptr, {0, 0}, {400, 400});
    hole.gameObject().AddComponent<engine::Mask>()->shape = engine::MaskShape::Ellipse;
    auto& cover = world.Rect("Cover", &hole, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {4000, 4000});
    world.ImageOn(cover, engine::Color::black()).SetDrawOutsideMask(true);
    viewport.gameObject().SetActive(false);
    EXPECT_EQ(world.events().Raycast(world.Screen({960 + 150, 540})), nullptr); // inside the hole
    // Outside the hole but also outside the mask's own rectangle: the cover takes it.
    EXPECT_EQ(world.events().Raycast(world.Screen({960 + 300, 540})), &cover.gameObject());
    world.ui.BuildDrawLists();
    const auto& commands = world.ui.drawLists().front().commands;
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_TRUE(commands[0].masked);
    EXPECT_TRUE(commands[0].maskInverted);
    EXPECT_NEAR(commands[0].mask.width, 400.0f, 0.01f);
}

TEST(EventSystemTest, EventTriggerRunsSceneEntriesAndRunTimeListenersWithThePointer) {
    uitest::UiWorld world;
    auto& handle = world.Box("Handle", nullptr, {0, 0}, {100, 100});
    world.ImageOn(handle);
    auto* trigger = handle.gameObject().AddComponent<engine::EventTrigger>();
    // All the listeners write to one log, so the order between different event types can be
    // checked.
    std::vector<std::string> seen;
    Vector2 dragged;
    trigger->AddListener(engine::EventTriggerType::PointerDown, &seen,
                         [&](engine::PointerEventData&) { seen.push_back("down"); });
    trigger->AddListener(engine::EventTriggerType::BeginDrag, &seen,
                         [&](engine::PointerEventData&) { seen.push_back("begin"); });
    trigger->AddListener(engine::EventTriggerType::Drag, &seen, [&](engine::PointerEventData& e) {
        seen.push_back("drag");
        dragged = e.position;
    });
    trigger->AddListener(engine::EventTriggerType::EndDrag, &seen,
                         [&](engine::PointerEventData&) { seen.push_back("end"); });
    trigger->AddListener(engine::EventTriggerType::PointerClick, &seen,
                         [&](engine::PointerEventData&) { seen.push_back("click"); });
    const Vector2 at = world.ScreenCentre(handle);
    world.events().PointerDown(3, at);
    world.events().PointerMove(3, at + Vector2{4, 0}); // under the drag threshold
    // This single move both begins the drag and delivers the first Drag event.
    world.events().PointerMove(3, at + Vector2{30, 0});
    world.events().PointerUp(3, at + Vector2{30, 0});
    // The release is 30 from the centre of a handle that reaches 50 each way, so it is still over
    // the pressed object and the click arrives despite the drag, ahead of EndDrag.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "begin", "drag", "click", "end"}));
    EXPECT_EQ(dragged, (at + Vector2{30, 0}));
}

TEST(EventSystemTest, TouchesFromTheInputModuleBecomePointers) {
    uitest::UiWorld world;
    int clicks = 0;
    auto& play = MakeButton(world, "Play", nullptr, {0, 0}, {200, 80}, clicks);
    const Vector2 at = world.ScreenCentre(*play.GetComponent<engine::RectTransform>());
    auto* input = world.harness.runtime().GetModule<engine::InputSystem>();
    ASSERT_NE(input, nullptr);
    input->QueueTouch(0, engine::TouchPhase::Began, at);
    // A queued touch is acted on when the frame runs, so each phase gets its own step.
    world.harness.Step();
    EXPECT_EQ(clicks, 0);
    input->QueueTouch(0, engine::TouchPhase::Ended, at);
    world.harness.Step();
    EXPECT_EQ(clicks, 1);
}

// Every finger is a pointer of its own: one holds a button while another presses and lets go of
// a second, as a thumb holds the stick while the other jumps.
TEST(EventSystemTest, FingersHoldControlsEachOnTheirOwn) {
    uitest::UiWorld world;
    auto& left = world.Box("Left", nullptr, {-300, 0}, {200, 200});
    auto& right = world.Box("Right", nullptr, {300, 0}, {200, 200});
    world.ImageOn(left);
    world.ImageOn(right);
    auto* hold = left.gameObject().AddComponent<engine::OnScreenButton>();
    auto* tap = right.gameObject().AddComponent<engine::OnScreenButton>();
    auto* input = world.harness.runtime().GetModule<engine::InputSystem>();
    input->QueueTouch(0, engine::TouchPhase::Began, world.ScreenCentre(left));
    input->QueueTouch(1, engine::TouchPhase::Began, world.ScreenCentre(right));
    world.harness.Step();
    EXPECT_TRUE(hold->isHeld() && tap->isHeld());
    EXPECT_EQ(hold->pointerId(), 0);
    EXPECT_EQ(tap->pointerId(), 1);
    input->QueueTouch(1, engine::TouchPhase::Ended, world.ScreenCentre(right));
    world.harness.Step();
    EXPECT_TRUE(hold->isHeld());
    EXPECT_FALSE(tap->isHeld());
    input->QueueTouch(0, engine::TouchPhase::Ended, world.ScreenCentre(right)); // let go elsewhere
    world.harness.Step();
    EXPECT_FALSE(hold->isHeld());
}
