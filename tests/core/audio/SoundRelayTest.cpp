/*
 * Checks how the core audio components drive an engine AudioSource and raise sound events. The
 * tests build objects in a world set up by CoreWorld(), give them generated clips, and step the
 * world where time has to pass. They then read the outcome from the source, from listener
 * counters, or from whether the object is still alive and active.
 */
#include "core/audio/AgentAnimationSounds.h"
#include "core/audio/AudioPlayer.h"
#include "core/audio/AudioPrefabController.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {
struct SoundRelayTest : ::testing::Test {
    engine::testing::Harness world{CoreWorld()};

    // A tone of the given length.
    engine::AudioClip* Clip(const char* name, float seconds) {
        // The count is rate times length: 22050 * 0.1 gives 2205 values in one channel. A constant
        // level is enough, since the tests look at playback state and not at the waveform.
        std::vector<float> samples(static_cast<std::size_t>(22050 * seconds), 0.25f);
        return world.runtime().GetModule<engine::AudioModule>()->CreateClip(name, samples, 1, 22050);
    }
};
} // namespace

TEST_F(SoundRelayTest, VariedPitchStaysWithinItsRangeAndTheDeathSoundKeepsTheLastOne) {
    engine::GameObject& hero = world.Create("hero");
    auto* source = hero.AddComponent<engine::AudioSource>();
    auto* sounds = hero.AddComponent<AgentSounds>();
    auto* steps = hero.AddComponent<AgentStepAudioPlayer>();
    sounds->hitClip = Clip("hit", 0.1f);
    sounds->voiceLineClip = Clip("voice", 0.1f);
    sounds->deathClip = Clip("death", 0.1f);
    steps->_stepClip = Clip("step", 0.1f);
    world.Step();
    float low = 2, high = 0;
    for (int i = 0; i < 300; ++i) {
        switch (i % 3) {
        case 0:
            sounds->PlayHitSound();
            break;
        case 1:
            sounds->PlayVoiceSound();
            break;
        default:
            steps->PlayStepSound();
            break;
        }
        low = std::min(low, source->pitch());
        high = std::max(high, source->pitch());
        EXPECT_TRUE(source->isPlaying());
    }
    EXPECT_GE(low, 0.95f - 1e-6f);
    EXPECT_LE(high, 1.05f + 1e-6f);
    // The range must also be used, not just respected: a fixed pitch of 1 would pass the two
    // checks above and fail here. With uniform draws, the chance that 300 of them miss the lowest
    // tenth is 0.9^300, about 2e-14.
    EXPECT_LT(low, 0.96f);
    EXPECT_GT(high, 1.04f);
    sounds->PlayHitSound();
    float left = source->pitch();
    sounds->PlayDeathSound();
    // Exact equality, because the death sound must not draw a new pitch.
    EXPECT_EQ(source->pitch(), left);
    EXPECT_EQ(source->clip(), sounds->deathClip);
}

TEST_F(SoundRelayTest, EachRelayInvokesItsOwnResponseOnlyWhileSoundIsOn) {
    engine::GameObject& object = world.Create("animated");
    auto* relay = object.AddComponent<AgentAnimationSounds>();
    // Each relay with the event it must raise, as calls rather than member pointers.
    const std::function<void()> calls[] = {
        [relay] { relay->InvokeAnimationSound(); },       [relay] { relay->InvokeAnimationSoundEnd(); },
        [relay] { relay->InvokeAnimationAttackSound(); }, [relay] { relay->InvokeAnimationScreamSound(); },
        [relay] { relay->InvokeAnimationIdleSound(); },   [relay] { relay->InvokeAnimationStompSound(); },
        [relay] { relay->InvokeFrameAnimationSound(); },  [relay] { relay->InvokeFrameAnimationSecondarySound(); },
    };
    // Must stay in the same order as calls, since index i pairs a call with its event.
    engine::Event<>* events[] = {
        &relay->InvokeAnimationSoundEvent,       &relay->InvokeAnimationSoundEndEvent,
        &relay->InvokeAnimationAttackSoundEvent, &relay->InvokeAnimationScreamSoundEvent,
        &relay->InvokeAnimationIdleSoundEvent,   &relay->InvokeAnimationStompSoundEvent,
        &relay->InvokeFrameAnimationSoundEvent,  &relay->InvokeFrameAnimationSecondarySoundEvent,
    };
    int counts[8] = {};
    // i is captured by value because the listener runs after this loop has ended.
    for (int i = 0; i < 8; ++i) events[i]->AddListener(this, [&counts, i] { ++counts[i]; });
    relay->playSound = false;
    for (const auto& call : calls) call();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(counts[i], 0) << i;
    relay->playSound = true;
    for (int i = 0; i < 8; ++i) {
        calls[i]();
        // After call 2 the counters must read 1,1,1,0,0,0,0,0, so a relay that raises a
        // neighbour's event, or its own twice, fails.
        for (int j = 0; j < 8; ++j) EXPECT_EQ(counts[j], j <= i ? 1 : 0) << i << " " << j;
    }
}

TEST_F(SoundRelayTest, AOneShotSoundIsPutAwayOrDestroyedOnceItHasPlayed) {
    // Rows in order: destroyed by default, kept but inactive for the pool, kept but inactive by
    // disabling, and untouched because playback did not begin.
    const struct {
        bool sendToPool, disableObject, starts;
        bool aliveAtEnd, activeAtEnd;
    } cases[] = {{false, false, true, false, false},
                 {true, false, true, true, false},
                 {false, true, true, true, false},
                 {false, false, false, true, true}};
    for (auto c : cases) {
        SCOPED_TRACE(std::to_string(c.sendToPool) + std::to_string(c.disableObject) + std::to_string(c.starts));
        engine::GameObject& object = world.Create("one shot");
        auto* source = object.AddComponent<engine::AudioSource>();
        source->SetClip(Clip("blip", 0.1f));
        auto* controller = object.AddComponent<AudioPrefabController>();
        controller->sendToPool = c.sendToPool;
        controller->disableObject = c.disableObject;
        // Reads as false once the object is destroyed, when the plain reference may no longer be
        // used.
        engine::Ref<engine::GameObject> ref(&object);
        world.Step();
        if (c.starts) source->Play();
        // At 60 steps a second this is 0.05 s into a 0.1 s clip; the ten steps below go well past
        // its end.
        world.Step(3);
        EXPECT_EQ(controller->audioPlaying(), c.starts);
        world.Step(10);
        EXPECT_EQ(static_cast<bool>(ref), c.aliveAtEnd);
        if (ref) {
            EXPECT_EQ(ref->activeSelf(), c.activeAtEnd);
        }
    }
    world.Create("silent").AddComponent<AudioPrefabController>();
    world.Step(2);
    EXPECT_TRUE(world.LogContains("-- Missing AudioSource Component on AudioPrefabController --"));
}
