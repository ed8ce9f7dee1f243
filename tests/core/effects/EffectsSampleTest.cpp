/*
 * Plays the effects sample scene with its timeline running and checks what is out, heard or drawn
 * at chosen moments. RunTo steps the world up to a time on the sequence's own clock, and the tests
 * then look into the pools, the rings, the audio sources or the rendered pixels. The moments
 * depend on the scene's timeline and on the lengths of its sounds and fades, so a change to either
 * moves them. Times within a test must rise, since the clock is not turned back.
 */
#include "core/audio/AgentAnimationSounds.h"
#include "core/audio/AudioPlayer.h"
#include "core/audio/AudioPrefabController.h"
#include "core/audio/SoundFader.h"
#include "core/effects/DynamicText.h"
#include "core/effects/HealthBar.h"
#include "core/effects/Particles.h"
#include "core/effects/SampleSequence.h"
#include "core/effects/TrailEffect.h"
#include "core/pools/Pool.h"
#include "core/pools/PoolManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {
struct EffectsSampleTest : ::testing::Test {
    engine::testing::Harness world{CoreWorld()};

    void SetUp() override { ASSERT_EQ(world.LoadScene("scenes/samples/Effects.scene.json"), ""); }

    std::vector<engine::GameObject*> Active(const char* tag) {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* child : world.Find("Pooled")->transform().children())
            if (child->gameObject().activeSelf() && child->gameObject().tag() == tag)
                out.push_back(&child->gameObject());
        return out;
    }
    // Knows a pool by the tag of its first free object. A pool with nothing left therefore gives
    // 0, the same as a tag that no pool has.
    std::size_t Pooled(const char* tag) {
        for (const PoolItem& item : Pool::singleton->items)
            if (!item.pooledItems.empty() && item.pooledItems.front()->tag() == tag) return item.pooledItems.size();
        return 0;
    }
    // The ring's objects of a template (by the component type the ring hands out).
    template <class T> std::vector<T*> Ring() {
        std::vector<T*> out;
        for (auto& [id, ring] : PoolManager::singleton->poolDictionary)
            for (auto& component : ring.components)
                if (auto* typed = dynamic_cast<T*>(component.Get())) out.push_back(typed);
        return out;
    }
    engine::AudioModule& audio() { return *world.runtime().GetModule<engine::AudioModule>(); }
    // Steps until the sequence has run `seconds` of game time.
    void RunTo(float seconds) {
        // The small margin absorbs rounding in the summed frame times: 15 frames may add up to
        // 0.249999, and without it RunTo(0.25f) would take a sixteenth. A time already reached
        // steps nothing.
        auto* sequence = world.Find<SampleSequence>("Sequence");
        while (sequence->elapsed() + 1e-4f < seconds) world.Step();
    }
};
} // namespace

TEST_F(EffectsSampleTest, SparklesComeFromTheirPoolAndGoBackWhenTheyHavePlayed) {
    RunTo(0.25f);
    std::vector<engine::GameObject*> sparkles = Active("Sparkle");
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_EQ(sparkles[0]->transform().position(), world.Find("Chest")->transform().position());
    EXPECT_EQ(Pooled("Sparkle"), 2u);
    RunTo(1.1f); // the burst lasts half a second
    EXPECT_TRUE(Active("Sparkle").empty());
    EXPECT_EQ(Pooled("Sparkle"), 3u);
    // Warm: the same three objects serve every later burst.
    std::set<engine::GameObject*> seen;
    // Six seconds of frames collect the distinct sparkles seen. More than three, or a child count
    // other than nine, would mean that a pool had made new objects instead of reusing its own.
    for (int i = 0; i < 6 * 60; ++i) {
        world.Step();
        for (engine::GameObject* s : Active("Sparkle")) seen.insert(s);
    }
    EXPECT_LE(seen.size(), 3u);
    EXPECT_EQ(world.Find("Pooled")->transform().childCount(), 9u);
}

TEST_F(EffectsSampleTest, TheRunnerLeavesTrailCopiesAtItsPlaceEveryTenthOfASecond) {
    auto* trail = world.Find<TrailEffect>("Runner");
    engine::Transform& runner = world.Find("Runner")->transform();
    RunTo(0.32f);
    ASSERT_TRUE(trail->trailEnabled());
    std::vector<float> placed; // where each copy was put
    engine::GameObject* last = trail->lastCopy();
    float lastChange = 0;
    while (world.Find<SampleSequence>("Sequence")->elapsed() < 1.3f) {
        world.Step();
        // A change of object is the sign of a new placement, so two placements in a row must use
        // different copies. The checks below run in that same frame, before the runner moves on.
        if (trail->lastCopy() == last) continue;
        last = trail->lastCopy();
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->transform().position(), runner.position());
        EXPECT_EQ(last->transform().localScale(), (engine::Vector3{2, 2, 1}));
        float now = world.Find<SampleSequence>("Sequence")->elapsed();
        // The first change has no earlier one to measure from. After that, 0.1 s is six frames of
        // countdown and the copy comes on the seventh, so the expected gap is 0.1 + 1/60 = 0.117
        // s, give or take one frame.
        if (!placed.empty()) {
            EXPECT_NEAR(now - lastChange, 0.1f + 1.0f / 60, 1.0f / 60 + 1e-4f);
        }
        lastChange = now;
        placed.push_back(last->transform().position().x);
    }
    // From 0.32 s to 1.3 s there is room for about eight gaps of 0.117 s, so seven copies leave a
    // little slack.
    ASSERT_GE(placed.size(), 7u);
    for (std::size_t i = 1; i < placed.size(); ++i) EXPECT_GT(placed[i], placed[i - 1]); // behind a moving runner
    EXPECT_LE(Active("TrailCopy").size(), 3u);                                           // each fades out and goes back
}

TEST_F(EffectsSampleTest, OneShotSoundsPlayOnTheRingAndPutThemselvesAway) {
    RunTo(0.25f);
    std::vector<AudioPrefabController*> sounds = Ring<AudioPrefabController>();
    ASSERT_EQ(sounds.size(), 2u);
    int playing = 0;
    for (AudioPrefabController* sound : sounds) {
        // The ring hands back both of its sound objects, including the one at rest, which has
        // nothing to check.
        if (!sound->gameObject().activeSelf()) continue;
        auto* source = sound->GetComponent<engine::AudioSource>();
        ASSERT_NE(source->clip(), nullptr);
        EXPECT_EQ(source->clip()->path(), "audio/effects/pickup.wav");
        EXPECT_EQ(sound->transform().position(), world.Find("Chest")->transform().position());
        playing += source->isPlaying();
    }
    EXPECT_EQ(playing, 1);
    RunTo(0.6f); // the pickup sound is 0.12 s long
    for (AudioPrefabController* sound : sounds) EXPECT_FALSE(sound->gameObject().activeSelf());
}

// A text that is out by 0.25 s and still opaque at 0.44 s, after a wait of 0.25 s, appeared
// between 0.19 s and 0.25 s. Its fade thus starts by 0.5 s, is roughly half done at 0.7 s and is
// over by 1 s. The alpha is back at 1 while the object is inactive, so the next use starts opaque.
TEST_F(EffectsSampleTest, ScoreTextsShowAtOnceThenFadeAndAreReadyAgain) {
    RunTo(0.25f);
    std::vector<DynamicText*> texts = Ring<DynamicText>();
    ASSERT_EQ(texts.size(), 2u);
    DynamicText* shown = nullptr;
    for (DynamicText* text : texts)
        if (text->gameObject().activeSelf()) shown = text;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->dynamicTextField->text(), "+10");
    EXPECT_EQ(shown->dynamicTextField->alpha(), 1.0f);
    RunTo(0.44f); // the fade waits a quarter of a second
    EXPECT_EQ(shown->dynamicTextField->alpha(), 1.0f);
    RunTo(0.7f);
    float midway = shown->dynamicTextField->alpha();
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 0.8f);
    RunTo(1.05f); // half a second of fading
    EXPECT_FALSE(shown->gameObject().activeSelf());
    EXPECT_EQ(shown->dynamicTextField->alpha(), 1.0f);
}

// The fraction drops by a fifth every half second, down to 0.2, and is full again by 3.05 s.
// Looking 0.05 s after each half second leaves three frames for the change to arrive.
TEST_F(EffectsSampleTest, TheHealthBarFollowsItsTargetAndShowsTheFraction) {
    auto* bar = world.Find<HealthBar>("HealthBarCanvas");
    engine::Transform& target = world.Find("Target")->transform();
    engine::Transform& canvas = world.Find("HealthBarCanvas")->transform();
    const struct {
        float at;
        float fraction;
    } cases[] = {{0.05f, 1.0f}, {0.55f, 0.8f}, {1.05f, 0.6f}, {1.55f, 0.4f}, {2.05f, 0.2f}, {3.05f, 1.0f}};
    float lastX = target.position().x;
    int moves = 0;
    for (auto c : cases) {
        RunTo(c.at);
        EXPECT_NEAR(bar->Fraction(), c.fraction, 1e-5f) << c.at;
        EXPECT_NEAR(bar->slider->normalizedValue(), c.fraction, 1e-5f) << c.at;
        EXPECT_EQ(bar->fill->color(), bar->gradient.Evaluate(c.fraction)) << c.at;
        engine::Vector3 offset = canvas.position() - target.position();
        EXPECT_NEAR(offset.x, 0, 1e-4f);
        EXPECT_NEAR(offset.y, 0.9f, 1e-4f);
        // Counts the looks at which the target had moved since the one before, so that the offset
        // is not merely tested on a target standing still. Two of the six may find it near its old
        // place.
        moves += std::abs(target.position().x - lastX) > 0.1f;
        lastX = target.position().x;
    }
    EXPECT_GE(moves, 4);
}

TEST_F(EffectsSampleTest, RelaysPlayTheHeroSoundsAndTheFadersFade) {
    RunTo(0.42f); // the step sound is 0.05 s long
    auto* voice = world.Find<engine::AudioSource>("Voice");
    auto* steps = world.Find<engine::AudioSource>("Steps");
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_EQ(voice->clip()->path(), "audio/effects/hit.wav");
    EXPECT_NEAR(voice->pitch(), 1.0f, 0.05f + 1e-5f);
    EXPECT_TRUE(steps->isPlaying());
    EXPECT_EQ(steps->clip()->path(), "audio/effects/step.wav");

    auto* hum = world.Find<engine::AudioSource>("Hum");
    auto* drone = world.Find<engine::AudioSource>("Drone");
    RunTo(1.0f);
    // Half volume at 1.0 s puts the start of the fade near 0.5 s and its end near 1.5 s, before
    // the look at 1.6 s. One frame changes the volume by about 0.017, so the tolerance is under
    // two frames.
    EXPECT_NEAR(hum->volume(), 0.5f, 0.03f); // half of its one-second fade in
    EXPECT_GT(drone->volume(), 0.0f);
    EXPECT_LT(drone->volume(), 0.4f);
    RunTo(1.6f);
    EXPECT_EQ(hum->volume(), 1.0f);
    EXPECT_FALSE(drone->isPlaying());
    RunTo(2.3f);
    // Over half a second the volume falls by 2 a second. At 0.4 it has lost 0.6 in 0.3 s, so the
    // fade began near 2.0 s and ends near 2.5 s. The source must then be stopped, not just silent.
    EXPECT_NEAR(hum->volume(), 0.4f, 0.05f); // the fast fade out takes half a second
    RunTo(2.6f);
    EXPECT_EQ(hum->volume(), 0.0f);
    EXPECT_FALSE(hum->isPlaying());
    RunTo(3.75f); // and fades in again over the fast duration
    EXPECT_NEAR(hum->volume(), 0.5f, 0.04f);
    RunTo(4.05f);
    EXPECT_EQ(hum->volume(), 1.0f);
    EXPECT_TRUE(hum->isPlaying());
}

TEST_F(EffectsSampleTest, ScreenshotShowsAScoreTextAndAHealthBar) {
    RunTo(2.3f); // a text waiting to fade, the bar at one fifth
    auto* render = world.runtime().GetModule<engine::RenderModule>();
    const auto dir = std::filesystem::path(PLATFORMER_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    ASSERT_EQ(render->SaveScreenshot((dir / "effects-sample.png").string()), "");

    auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    };
    // Looks at every second pixel in both directions, so a result is about a quarter of the
    // matching pixels. The right and lower edges are left out.
    auto count = [&](engine::Color colour, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) n += near(render->ReadPixel(x, y), colour);
        return n;
    };
    // 1080 pixels over 8 units: 135 a unit, the origin at the centre of the screen.
    auto px = [](engine::Vector3 p) { return std::pair<int, int>{960 + int(p.x * 135), 540 - int(p.y * 135)}; };
    auto [barX, barY] = px(world.Find("HealthBarCanvas")->transform().position());
    engine::Color fill = world.Find<HealthBar>("HealthBarCanvas")->fill->color();
    // The box is 162 by 20 pixels, which gives 81 * 10 = 810 samples. A bar at one fifth covers at
    // most about 162 of them, so 100 leaves room for edges. The colour is read from the component
    // because the gradient sets it.
    EXPECT_GT(count(fill, barX - 81, barY - 10, barX + 81, barY + 10), 100);
    EXPECT_GT(count({0.0627f, 0.0627f, 0.0627f, 1}, barX - 81, barY - 10, barX + 81, barY + 10), 5); // the empty part
    auto [textX, textY] = px(world.Find("Chest")->transform().position());
    EXPECT_GT(count({1, 0.878f, 0.439f, 1}, textX - 200, textY - 60, textX + 200, textY + 60), 20); // "+10" in #ffe070
}
