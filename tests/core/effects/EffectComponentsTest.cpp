/*
 * Drives particles, trails, audio feedback, fading texts and health bars one at a time inside the
 * effects sample scene, and checks colour gradients without a scene. The fixture loads the scene
 * for its pools and rings but switches its sequence off, so the timeline takes nothing that a test
 * counts. Fixture tests set fields on a component, step the world, and read back pool counts,
 * alpha, positions or raised events. A frame lasts 1/60 s, so step counts stand for durations: 15
 * steps are a quarter of a second.
 */
#include "core/audio/SimpleAudioEvent.h"
#include "core/effects/AudioFeedback.h"
#include "core/effects/DynamicText.h"
#include "core/effects/HealthBar.h"
#include "core/effects/Particles.h"
#include "core/effects/TrailEffect.h"
#include "core/events/GameEvent.h"
#include "core/pools/Pool.h"
#include "engine/asset/Prefab.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// The effects sample's pools and rings, with its timeline stopped.
struct EffectComponentsTest : ::testing::Test {
    engine::testing::Harness world{CoreWorld()};

    void SetUp() override {
        ASSERT_EQ(world.LoadScene("scenes/samples/Effects.scene.json"), "");
        // Must come before the first step, or the timeline gets a frame in which to take objects
        // from the pools.
        world.Find("Sequence")->SetActive(false);
        world.Step();
    }
    std::size_t FreeSparkles() {
        for (const PoolItem& item : Pool::singleton->items)
            if (item.name == "sparkles") return item.pooledItems.size();
        return 0;
    }
    // Makes an event whose raises add to count. The listener is disabled while its event and
    // response are set, because it registers when it is enabled and needs the event by then. The
    // lambda holds a reference, so count must outlive the last step that can raise the event.
    GameEvent* CountedEvent(int& count) {
        auto* event = world.runtime().assets.Create<GameEvent>("finished");
        engine::GameObject& object = world.Create("listener");
        auto* listener = object.AddComponent<GameEventListener>();
        listener->SetEnabled(false);
        listener->Event = event;
        listener->Response.AddListener(this, [&count] { ++count; });
        listener->SetEnabled(true);
        return event;
    }
    SimpleAudioEvent* Sound(const char* path) { return world.runtime().assets.Load<SimpleAudioEvent>(path); }
    // The one-shot sound objects of the ring that are out.
    int SoundsOut() {
        int n = 0;
        for (engine::Transform* child : world.Find("Pool Manager")->transform().children())
            for (engine::Transform* object : child->children()) n += object->gameObject().activeSelf();
        return n;
    }
};
} // namespace

// The pool holds three sparkles: taking one leaves two, and its end brings back the third. The
// last 30 steps show that an effect put away reports nothing more.
TEST_F(EffectComponentsTest, APoolableEffectReportsItsEndOnceAndIsFreeInThatFrame) {
    int finished = 0;
    engine::GameObject* sparkle = Pool::singleton->Get("Sparkle");
    ASSERT_NE(sparkle, nullptr);
    sparkle->GetComponent<Particles>()->OnFinishedPlayingEvent = CountedEvent(finished);
    EXPECT_EQ(FreeSparkles(), 2u);
    auto* system = sparkle->GetComponent<engine::ParticleSystem>();
    int frames = 0;
    while (system->isPlaying() && frames < 200) {
        world.Step();
        ++frames;
    }
    world.Step(); // the frame in which it sees the system stopped
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(sparkle->activeSelf());
    EXPECT_EQ(FreeSparkles(), 3u);
    world.Step(30);
    EXPECT_EQ(finished, 1);
}

// With isPoolable off the stopped sparkle stays active, so each step finds it stopped and raises
// the event again: 5 steps, 5 reports. The second half calls Poolable directly, where poolParent
// makes it put parentObject away and leave the effect's own object active.
TEST_F(EffectComponentsTest, AKeptEffectReportsEveryFrameAndAParentCanGoBackInstead) {
    int finished = 0;
    engine::GameObject* sparkle = Pool::singleton->Get("Sparkle");
    auto* particles = sparkle->GetComponent<Particles>();
    particles->isPoolable = false;
    particles->OnFinishedPlayingEvent = CountedEvent(finished);
    particles->ps->Stop(true);
    world.Step(5);
    EXPECT_EQ(finished, 5);
    EXPECT_TRUE(sparkle->activeSelf());

    engine::GameObject* holder = Pool::singleton->Get("Sparkle");
    particles->poolParent = true;
    particles->parentObject = holder;
    particles->Poolable();
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_TRUE(sparkle->activeSelf());
}

// Copies fall on calls 1, 5 and 9, so four calls still show one copy, five show two and nine show
// three. Each copy takes the dasher's position and its mirrored x scale.
TEST_F(EffectComponentsTest, ATrailPlacesItsFirstCopyAtOnceThenOneEachInterval) {
    const struct {
        const char* tag;
        int calls;
        int copies;
    } cases[] = {{"TrailCopy", 1, 1}, {"TrailCopy", 4, 1}, {"TrailCopy", 5, 2}, {"TrailCopy", 9, 3}, {"", 5, 0}};
    // 0.05 s counted down by 1/60 s a frame is used up after three frames: a copy on every fourth call.
    for (auto c : cases) {
        engine::GameObject& dasher = world.Create("dasher");
        dasher.transform().SetPosition({3, 4, 0});
        dasher.transform().SetLocalScale({-1, 1, 1});
        auto* trail = dasher.AddComponent<TrailEffect>();
        trail->trailObjectPrefabName = c.tag;
        std::set<engine::GameObject*> copies;
        for (int i = 0; i < c.calls; ++i) {
            trail->StateUpdate(); // as the dash state calls it, once a frame
            // Between placements lastCopy keeps giving the same object, which the set folds into
            // one. The count is right as long as the placements of one row use different objects.
            if (trail->lastCopy()) copies.insert(trail->lastCopy());
            world.Step();
        }
        EXPECT_EQ(static_cast<int>(copies.size()), c.copies) << c.calls;
        for (engine::GameObject* copy : copies) {
            EXPECT_EQ(copy->transform().position(), (engine::Vector3{3, 4, 0}));
            EXPECT_EQ(copy->transform().localScale(), (engine::Vector3{-1, 1, 1}));
        }
        world.runtime().Destroy(&dasher);
        world.Step(30); // the copies fade and go back
    }
}

// A given clip comes first, then audioEvent, then silence. The default is taken away at the start,
// so null has nothing to fall back to.
TEST_F(EffectComponentsTest, SpecificClipsFallBackToTheDefaultAndAPointIsKept) {
    auto* feedback = world.Find<AudioFeedback>("Chest");
    SimpleAudioEvent* pickup = feedback->audioEvent;
    feedback->audioEvent = nullptr;
    feedback->PlaySpecificClip(nullptr);
    feedback->PlaySpecificClipAtPoint(nullptr, nullptr);
    EXPECT_EQ(SoundsOut(), 0);

    engine::GameObject& spot = world.Create("spot");
    spot.transform().SetPosition({5, 1, 0});
    // Gives the component its point, which the later call with a null transform must reuse. No
    // frame is stepped before the count, so both sounds are still out.
    feedback->PlaySpecificClipAtPoint(pickup, &spot.transform());
    feedback->audioEvent = pickup;
    feedback->PlaySpecificClipAtPoint(nullptr, nullptr); // the default sound, at the same point
    EXPECT_EQ(feedback->audioSourcePosition(), (engine::Vector3{5, 1, 0}));
    EXPECT_EQ(SoundsOut(), 2);
    for (engine::Transform* child : world.Find("Pool Manager")->transform().children())
        for (engine::Transform* object : child->children())
            if (object->gameObject().activeSelf()) {
                EXPECT_EQ(object->position(), (engine::Vector3{5, 1, 0}));
            }
}

TEST_F(EffectComponentsTest, TheEndOfTheTargetSourceIsReportedOnce) {
    engine::GameObject& player = world.Create("player");
    auto* source = player.AddComponent<engine::AudioSource>();
    auto* feedback = player.AddComponent<AudioFeedback>();
    feedback->audioEvent = Sound("audio/effects/Hit.json");
    feedback->targetAudioSource = source;
    feedback->dispatchEventOnEnding = true;
    int ends = 0, stops = 0;
    feedback->OnTrackEndEvent.AddListener(this, [&ends] { ++ends; });
    feedback->OnTrackStopEvent.AddListener(this, [&stops] { ++stops; });
    world.Step();
    EXPECT_EQ(ends, 1); // a source that has not started counts as ended
    feedback->PlayClip();
    // 3 steps are 0.05 s, inside the 0.15 s of the hit. The 12 that follow make 0.25 s, past its
    // end.
    world.Step(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(ends, 1);
    world.Step(12); // the hit is 0.15 s long
    EXPECT_FALSE(source->isPlaying());
    world.Step(5);
    EXPECT_EQ(ends, 2);
    feedback->PlayClip();
    feedback->StopClip();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(stops, 1);

    // At an even chance 200 calls play 100 times on average, with a standard deviation of about 7,
    // so both limits lie four deviations away. Stopping the source first makes isPlaying tell of
    // this call alone.
    int plays = 0;
    for (int i = 0; i < 200; ++i) {
        source->Stop();
        feedback->PlayRandomClip();
        plays += source->isPlaying();
    }
    EXPECT_GT(plays, 70);
    EXPECT_LT(plays, 130);
}

// A pooled fade out deactivates the object and leaves the label at its starting alpha, 1 or 0 by
// hideOnStart; an unpooled one destroys the object. The type "up" changes the words but starts no
// fade.
TEST_F(EffectComponentsTest, FadesOfATextEndAsTheirOptionsSay) {
    const struct {
        const char* type;
        bool hideOnStart;
        bool poolable;
        float alphaAtEnd;
        bool activeAtEnd;
        bool destroyed;
    } cases[] = {
        {"out", false, true, 1.0f, false, false}, {"out", true, true, 0.0f, false, false},
        {"out", false, false, 1.0f, false, true}, {"in", true, true, 1.0f, true, false},
        {"up", false, true, 1.0f, true, false},
    };
    for (auto c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.hideOnStart ? " hidden" : "") + (c.poolable ? " pooled" : ""));
        engine::GameObject& object = world.Create("text");
        auto* label = object.AddComponent<engine::Text>();
        auto* text = object.AddComponent<DynamicText>();
        text->dynamicTextField = label;
        text->hideTextOnStart = c.hideOnStart;
        text->poolable = c.poolable;
        text->fadeSpeed = 0.5f;
        // Turns false once the object is destroyed. The label and text pointers may not be read
        // after that, so the destroyed row leaves the loop early.
        engine::Ref<engine::GameObject> ref(&object);
        world.Step();
        EXPECT_EQ(label->alpha(), c.hideOnStart ? 0.0f : 1.0f);
        text->FadeText(c.type, "+250");
        EXPECT_EQ(label->text(), "+250");
        // The fade takes 0.5 s, or 30 steps, so 15 steps bring the alpha near 0.5 and 30 more go
        // past the end. A hidden text fading out is not measured here, as its alpha is already 0.
        world.Step(15);
        const std::string type = c.type;
        if (type == "in" || (type == "out" && !c.hideOnStart)) {
            EXPECT_GT(label->alpha(), 0.2f);
            EXPECT_LT(label->alpha(), 0.8f);
        }
        world.Step(30);
        if (c.destroyed) {
            EXPECT_FALSE(ref);
            continue;
        }
        EXPECT_EQ(object.activeSelf(), c.activeAtEnd);
        EXPECT_EQ(label->alpha(), c.alphaAtEnd);
        world.runtime().Destroy(&object);
        world.Step();
    }
}

// Health is held between 0 and the maximum, so 7 of 5 shows 1 and -3 of 5 shows 0. A maximum of 0
// or less shows 0 whatever the health, where a plain division of 0 by 0 would give NaN.
TEST_F(EffectComponentsTest, AHealthBarShowsTheFractionAndNeverNaN) {
    engine::GameObject& object = world.Create("bar");
    auto* slider = object.AddComponent<engine::Slider>();
    auto* fill = object.AddComponent<engine::Image>();
    auto* bar = object.AddComponent<HealthBar>();
    bar->slider = slider;
    bar->fill = fill;
    bar->gradient.colorKeys = {{engine::Color::red(), 0}, {engine::Color::green(), 1}};
    int shown = 0;
    bar->OnHealthBarActivated.Add(this, [&shown](bool on) { shown += on; });
    const struct {
        int max, health;
        float fraction;
    } cases[] = {{5, 5, 1}, {5, 7, 1}, {4, 2, 0.5f}, {5, 0, 0}, {5, -3, 0}, {0, 0, 0}, {0, 3, 0}, {-2, 1, 0}};
    for (auto c : cases) {
        bar->SetMaxHealth(c.max);
        EXPECT_EQ(fill->color(), engine::Color::green()) << c.max;
        bar->SetHealth(c.health);
        EXPECT_FALSE(std::isnan(bar->Fraction()));
        EXPECT_NEAR(bar->Fraction(), c.fraction, 1e-6f) << c.max << " " << c.health;
        EXPECT_EQ(fill->color(), bar->gradient.Evaluate(c.fraction)) << c.max << " " << c.health;
        EXPECT_FALSE(std::isnan(fill->color().r));
    }
    EXPECT_EQ(shown, 8);
}

// Values are limited after blending, not before: halfway, red is 1.1 / 2 = 0.55 rather than 0.5,
// green 127.5 is cut to 1 and blue -0.1 is raised to 0. Times beyond the ends take the nearest
// key, and NaN takes the first.
TEST(GradientTest, ColoursAreBlendedAndKeptWithinRange) {
    engine::Gradient g;
    EXPECT_EQ(g.Evaluate(0.3f), engine::Color::white());
    g.colorKeys = {{{0, 0, 0, 1}, 0.0f}, {{1.1f, 255, -0.2f, 1}, 1.0f}};
    g.alphaKeys = {{1.0f, 0.0f}, {0.0f, 1.0f}};
    const struct {
        float t;
        engine::Color c;
    } cases[] = {{0, {0, 0, 0, 1}}, {0.5f, {0.55f, 1, 0, 0.5f}}, {1, {1, 1, 0, 0}},
                 {2, {1, 1, 0, 0}}, {-1, {0, 0, 0, 1}},          {NAN, {0, 0, 0, 1}}};
    for (auto c : cases) {
        engine::Color got = g.Evaluate(c.t);
        EXPECT_NEAR(got.r, c.c.r, 1e-5f) << c.t;
        EXPECT_NEAR(got.g, c.c.g, 1e-5f) << c.t;
        EXPECT_NEAR(got.b, c.c.b, 1e-5f) << c.t;
        EXPECT_NEAR(got.a, c.c.a, 1e-5f) << c.t;
    }
}
