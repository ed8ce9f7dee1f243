/*
 * Tests sound assets, which pick a clip, volume and pitch at random and play them on a given
 * source, and composites, which pick one of several such assets by weight. The assets are loaded
 * from a small content folder of the tests' own. The random draws come from the world's seeded
 * generator, so results can be repeated, compared between worlds and checked for draws that should
 * not happen. Null sources, empty lists and a missing file are covered too.
 */
#include "core/CoreTypes.h"
#include "core/audio/CompositeAudioEvent.h"
#include "core/audio/SimpleAudioEvent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

using engine::AudioClip;
using engine::AudioSource;
using engine::testing::Harness;

namespace {
// The default seed is the one that the test without clips gives its own generator for comparison,
// so the two must stay equal.
engine::testing::HarnessOptions SoundWorld(std::uint32_t seed = 12345) {
    engine::testing::HarnessOptions options;
    options.contentRoot = PLATFORMER_SOURCE_DIR "/tests/core/audio/data";
    options.registerTypes = RegisterCoreTypes;
    options.seed = seed;
    return options;
}

class SoundAssetTest : public ::testing::Test {
protected:
    Harness world{SoundWorld()};
    // Uses world in its initialiser, so it has to be declared after it: members are initialised in
    // the order of their declaration.
    AudioSource* source = world.Create("Speaker").AddComponent<AudioSource>();

    // Loads by path and casts to the wanted type, so an asset of another type also comes back as
    // null. The failed EXPECT does not end the test, and the caller still receives the null.
    template <class T> T* Asset(const std::string& path) {
        std::string error;
        auto* asset = dynamic_cast<T*>(world.runtime().assets.Load(path, nullptr, error));
        EXPECT_NE(asset, nullptr) << error;
        return asset;
    }
    AudioClip* Clip(const char* name) { return Asset<AudioClip>(std::string("sounds/") + name + ".wav"); }
};

using Played = std::tuple<std::string, float, float>; // clip name, volume, pitch

// Builds a world of its own for each call, so the draws start again from the seed. The results are
// copied out as names and numbers because the world and its clips are gone once the function
// returns.
std::vector<Played> PlaySeveral(std::uint32_t seed, bool overrideVolume, int times) {
    Harness world(SoundWorld(seed));
    auto* source = world.Create("Speaker").AddComponent<AudioSource>();
    auto* jump = world.runtime().assets.Load<SimpleAudioEvent>("sounds/Jump.json");
    std::vector<Played> played;
    for (int i = 0; i < times; ++i) {
        jump->Play(source, overrideVolume, 0.25f);
        played.emplace_back(source->clip()->name(), source->volume(), source->pitch());
    }
    return played;
}
} // namespace

TEST_F(SoundAssetTest, RandomClipVolumeAndPitchStayInTheirRanges) {
    auto* jump = Asset<SimpleAudioEvent>("sounds/Jump.json");
    ASSERT_EQ(jump->clips.size(), 2u);
    std::set<const AudioClip*> heard;
    float lowest = 1.0f;
    float highest = 0.0f;
    // With 500 draws it is all but certain that both clips are heard and that the volume comes
    // within 0.01 of either end of 0.4 to 0.6. The fixed seed makes the outcome the same on every
    // run.
    for (int i = 0; i < 500; ++i) {
        jump->Play(source);
        ASSERT_TRUE(source->isPlaying());
        ASSERT_GE(source->volume(), 0.4f);
        ASSERT_LE(source->volume(), 0.6f);
        ASSERT_GE(source->pitch(), 0.9f);
        ASSERT_LE(source->pitch(), 1.1f);
        heard.insert(source->clip());
        lowest = std::min(lowest, source->volume());
        highest = std::max(highest, source->volume());
    }
    EXPECT_EQ(heard, (std::set<const AudioClip*>{Clip("Blip"), Clip("Bloop")}));
    EXPECT_LT(lowest, 0.41f); // drawn over the whole range, not fixed
    EXPECT_GT(highest, 0.59f);
}

TEST(SoundAssetSeedTest, TheSameSeedPlaysTheSameSequence) {
    EXPECT_EQ(PlaySeveral(7, false, 20), PlaySeveral(7, false, 20));
    // A different seed must change the sequence, or the equality above would also hold for a sound
    // that draws nothing.
    EXPECT_NE(PlaySeveral(7, false, 20), PlaySeveral(8, false, 20));
}

// The volume is drawn even when it is overridden. If that draw were skipped, the later ones would
// move forward by one and the clips and pitches of the two runs would no longer match.
TEST(SoundAssetSeedTest, AnOverrideIsExactAndLeavesTheOtherDrawsAsTheyWere) {
    auto overridden = PlaySeveral(7, true, 20);
    auto plain = PlaySeveral(7, false, 20);
    for (std::size_t i = 0; i < overridden.size(); ++i) {
        EXPECT_EQ(std::get<1>(overridden[i]), 0.25f);
        EXPECT_EQ(std::get<0>(overridden[i]), std::get<0>(plain[i]));
        EXPECT_EQ(std::get<2>(overridden[i]), std::get<2>(plain[i]));
    }
}

TEST_F(SoundAssetTest, NoClipsLeaveTheSourceAlone) {
    auto* empty = world.runtime().assets.Create<SimpleAudioEvent>("Nothing");
    // Differs from the 0.3 set on the source, so a volume written by mistake would be noticed.
    empty->volume = {0.5f, 0.5f};
    source->SetClip(Clip("Blip"));
    source->SetVolume(0.3f);
    source->SetPitch(1.2f);
    empty->Play(source);
    empty->PlayClipAtPoint(source, {1, 2, 0});
    empty->PlayFadeAudio(source);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip(), Clip("Blip"));
    EXPECT_EQ(source->volume(), 0.3f);
    EXPECT_EQ(source->pitch(), 1.2f);
    EXPECT_EQ(world.Find("Sound at point"), nullptr);
    // Nothing was drawn either.
    engine::RandomGenerator fresh(12345);
    // The world's next value equals the first of a new generator with the same seed only if
    // nothing has been drawn since the world was made.
    EXPECT_EQ(world.runtime().random.Value(), fresh.Value());
}

TEST_F(SoundAssetTest, PlayFadeAudioStartsSilent) {
    auto* jump = Asset<SimpleAudioEvent>("sounds/Jump.json");
    jump->PlayFadeAudio(source);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->volume(), 0.0f);
    EXPECT_GE(source->pitch(), 0.9f);
    EXPECT_LE(source->pitch(), 1.1f);
}

TEST_F(SoundAssetTest, PlayClipAtPointSoundsAtThePointNotOnTheSource) {
    auto* land = Asset<SimpleAudioEvent>("sounds/Land.json");
    source->SetVolume(0.2f);
    // The given source takes the clip and the overriding volume but stays silent; the sound comes
    // from a separate object at the point.
    land->PlayClipAtPoint(source, {4, 5, 0}, true, 0.7f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip(), Clip("Bloop"));
    EXPECT_EQ(source->volume(), 0.7f);
    engine::GameObject* shot = world.Find("Sound at point");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->transform().position(), (engine::Vector3{4, 5, 0}));
    auto* shotSource = shot->GetComponent<AudioSource>();
    EXPECT_TRUE(shotSource->isPlaying());
    EXPECT_EQ(shotSource->clip(), Clip("Bloop"));
    EXPECT_EQ(shotSource->volume(), 1.0f); // the service takes only the clip and the point
}

TEST_F(SoundAssetTest, StopStopsTheSourceAndNoSourceIsNoHarm) {
    auto* jump = Asset<SimpleAudioEvent>("sounds/Jump.json");
    auto* steps = Asset<CompositeAudioEvent>("sounds/Footsteps.json");
    // The list's type is spelled out because the two pointers have different types and are used
    // here through their common base.
    for (AudioEvent* sound : std::initializer_list<AudioEvent*>{jump, steps}) {
        sound->Play(source);
        EXPECT_TRUE(source->isPlaying());
        sound->Stop(source);
        EXPECT_FALSE(source->isPlaying());
        sound->Play(nullptr);
        sound->PlayClipAtPoint(nullptr, {});
        sound->PlayFadeAudio(nullptr);
        sound->Stop(nullptr);
    }
}

TEST_F(SoundAssetTest, ACompositeChoosesByWeight) {
    auto* steps = Asset<CompositeAudioEvent>("sounds/Footsteps.json"); // Jump 1, Land 3
    ASSERT_EQ(steps->Entries.size(), 2u);
    int lands = 0;
    const int plays = 2000;
    for (int i = 0; i < plays; ++i) {
        steps->Play(source);
        ASSERT_TRUE(source->isPlaying());
        if (source->volume() == 1.0f) ++lands; // Land plays at full volume, Jump never does
    }
    // Land has 3 of the total weight of 4, hence 0.75. For 2000 plays the standard deviation is
    // about 0.01, so the tolerance of 0.04 is around four of them.
    EXPECT_NEAR(static_cast<float>(lands) / plays, 0.75f, 0.04f);
}

TEST_F(SoundAssetTest, AWeightOfZeroIsChosenOnlyByADrawOfZero) {
    auto* composite = world.runtime().assets.Create<CompositeAudioEvent>("Steps");
    auto* land = Asset<SimpleAudioEvent>("sounds/Land.json");
    auto* jump = Asset<SimpleAudioEvent>("sounds/Jump.json");
    // The entry without weight comes first, where a draw of exactly 0 would still choose it. Any
    // draw above 0 passes on to jump, which never plays at full volume.
    composite->Entries = {{land, 0.0f}, {jump, 1.0f}};
    for (int i = 0; i < 1000; ++i) {
        composite->Play(source);
        ASSERT_NE(source->volume(), 1.0f);
    }
    // With nothing but zero weights every draw is zero.
    composite->Entries = {{land, 0.0f}};
    // Set away from 1 so that the full volume checked below can only come from land being played.
    source->SetVolume(0.5f);
    composite->Play(source);
    EXPECT_EQ(source->volume(), 1.0f);
}

// Covers an empty list and then an entry that has weight but no sound. The override of 0.9 would
// show on the source if either call got as far as setting the volume.
TEST_F(SoundAssetTest, ACompositeWithNothingToChoosePlaysNothing) {
    auto* composite = world.runtime().assets.Create<CompositeAudioEvent>("Silence");
    source->SetClip(Clip("Blip"));
    composite->Play(source, true, 0.9f);
    composite->Entries = {{nullptr, 1.0f}};
    composite->Play(source, true, 0.9f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->volume(), 1.0f);
}

TEST_F(SoundAssetTest, ASoundAssetNamingAMissingFileFailsToLoad) {
    std::string error;
    EXPECT_EQ(world.runtime().assets.Load("sounds/Broken.json", nullptr, error), nullptr);
    // The message has to name the asset, the place of the bad entry within it and the file that
    // was not found, so that a broken asset can be traced from the error alone.
    EXPECT_NE(error.find("sounds/Broken.json: /fields/clips/0: sound file 'sounds/Missing.wav' not found"),
              std::string::npos)
        << error;
}
