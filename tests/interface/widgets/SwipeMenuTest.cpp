/*
 * Tests the swipe carousel: how its elements are laid out, where it comes to rest and when a flick
 * may coast. The Carousel fixture builds the whole tree of canvas, view, content and group, with
 * the layout group below the content that the scroll rect moves. The tests then set the content's
 * offset or the scroll velocity and look at where the content goes. The view wakes last, when
 * scroll rect, group and excluded sides are connected.
 */
#include "tests/interface/InterfaceWorld.h"

#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "interface/widgets/SwipeMenu.h"
#include "interface/widgets/SwipeMenuContentGroup.h"

#include <gtest/gtest.h>

namespace {

// A 300-wide carousel of 100-wide elements 20 apart: element i is centred by a content offset of
// -120 i.
struct Carousel {
    // The harness owns the objects the pointers below refer to, so they are valid as long as the
    // Carousel lives.
    engine::testing::Harness harness{interfacetest::Options()};
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    SwipeMenu* swipe = nullptr;
    SwipeMenuContentGroup* group = nullptr;

    Carousel(int elements, SwipeMenu::ExcludedSides excluded) {
        engine::GameObject& canvas = harness.Create("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        // Kept inactive until the swipe menu has its group and excluded sides, so it does not
        // start with missing settings.
        engine::GameObject& view = interfacetest::Dormant(harness, "View", &canvas);
        view.AddComponent<engine::RectTransform>()->SetSizeDelta({300.0f, 100.0f});
        scroll = view.AddComponent<engine::ScrollRect>();
        engine::GameObject& contentObject = harness.Create("Content");
        contentObject.transform().SetParent(&view.transform(), false);
        content = contentObject.AddComponent<engine::RectTransform>();
        scroll->content = content;
        // Leaves horizontal scrolling alone, so the tests need to follow x and nothing else.
        scroll->vertical = false;
        // The group is switched on after its elements are attached, so it finds all of them when
        // it lays them out.
        engine::GameObject& groupObject = interfacetest::Dormant(harness, "Group", &contentObject);
        groupObject.AddComponent<engine::RectTransform>();
        group = groupObject.AddComponent<SwipeMenuContentGroup>();
        // With 100-wide elements this gives a distance of 100 + 20 = 120 from one element to the
        // next.
        group->spacing = 20.0f;
        for (int i = 0; i < elements; ++i) {
            engine::GameObject& element = harness.Create("Element");
            element.transform().SetParent(&groupObject.transform(), false);
            element.AddComponent<engine::RectTransform>()->SetSizeDelta({100.0f, 80.0f});
        }
        groupObject.SetActive(true);
        swipe = view.AddComponent<SwipeMenu>();
        swipe->contentGroup = group;
        swipe->excludedForSnap = excluded;
        view.SetActive(true);
        // One step lets the layout settle before a test moves the content.
        harness.Step();
    }
};

} // namespace

TEST(SwipeMenuContentGroup, LaysElementsOutLeftToRight) {
    Carousel carousel(3, SwipeMenu::ExcludedSides::None);
    ASSERT_EQ(carousel.group->Elements().size(), 3u);
    // The elements have to stand at 0, 120 and 240.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(carousel.group->Elements()[i]->anchoredPosition().x, 120.0f * i);
}

// Let go, the content glides to the offset that centres the nearest element it may settle on.
TEST(SwipeMenu, GlidesToTheNearestAllowedElement) {
    struct Case {
        const char* name;
        int elements;
        SwipeMenu::ExcludedSides excluded;
        float from, to;
    };
    // From -200 the third element's -240 is 40 away and the second's -120 is 80 away, so -240
    // wins. From -235 with the right end excluded, -240 is out although it is just 5 away, and the
    // content goes back to -120. Two elements return to 0 even from -110, which lies closer to
    // -120.
    for (const Case& c :
         {Case{"two elements always glide back to 0", 2, SwipeMenu::ExcludedSides::None, -110.0f, 0.0f},
          Case{"the nearest of three", 3, SwipeMenu::ExcludedSides::None, -200.0f, -240.0f},
          Case{"both ends excluded: only the middle", 3, SwipeMenu::ExcludedSides::LeftAndRight, -5.0f, -120.0f},
          Case{"right end excluded", 3, SwipeMenu::ExcludedSides::Right, -235.0f, -120.0f}}) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so no offset or velocity carries over.
        Carousel carousel(c.elements, c.excluded);
        carousel.content->SetAnchoredPosition({c.from, 0.0f});
        carousel.harness.StepSeconds(3.0f);
        // The glide approaches its target gradually, hence three seconds of steps and a tolerance
        // of half a unit.
        EXPECT_NEAR(carousel.content->anchoredPosition().x, c.to, 0.5f);
    }
}

// A flick faster than the snap strength coasts with inertia; at or below it the glide takes over.
TEST(SwipeMenu, AFastFlickCoastsFirst) {
    struct Case {
        float velocity;
        bool glides;
        bool inertia;
    };
    // The two limits differ at exactly 400: the glide already starts there, but inertia stays on.
    // At 300 the glide runs and inertia is switched off; at 500 the content is left to coast.
    for (const Case& c : {Case{500.0f, false, true}, Case{400.0f, true, true}, Case{300.0f, true, false}}) {
        SCOPED_TRACE(c.velocity);
        Carousel carousel(3, SwipeMenu::ExcludedSides::None);
        // Lies between two resting places, 20 from the nearest at -120, so a glide is bound to
        // change x.
        carousel.content->SetAnchoredPosition({-100.0f, 0.0f});
        carousel.scroll->SetInertia(true);
        carousel.scroll->velocity = {c.velocity, 0.0f};
        // Called directly instead of stepping the harness, so the scroll rect's own motion cannot
        // shift the content and a changed x comes from the glide.
        carousel.swipe->Update();
        EXPECT_EQ(carousel.content->anchoredPosition().x != -100.0f, c.glides);
        EXPECT_EQ(carousel.scroll->inertia, c.inertia);
    }
}
