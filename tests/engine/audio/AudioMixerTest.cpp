/*
 * Checks that mixer files turn into groups and exposed decibel parameters, and that a level set on
 * the mixer reaches the voices being played. The AudioMixerTest fixture routes looping sources
 * into groups of TestMixer, changes a parameter, then reads the gain of each voice, stepping the
 * world first where the mixed peak is wanted. Separate suites feed in broken mixer files and bad
 * group fields and expect errors that give the file and JSON path. The last case loads the game's
 * own mixer and checks the names and group layout it depends on.
 */
#include "AudioTestContent.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

using engine::AudioMixer;
using engine::AudioMixerGroup;
using engine::AudioSource;
using engine::testing::Harness;

namespace {
class AudioMixerTest : public ::testing::Test {
protected:
    Harness world{AudioWorld()};

    engine::AudioModule& audio() { return *world.runtime().GetModule<engine::AudioModule>(); }
    // Loads on each call and relies on the module handing back the same mixer, so a level set
    // through one call is seen by the next. A failed load throws, which fails the running case
    // with the loader's message.
    AudioMixer& mixer() {
        std::string error;
        AudioMixer* loaded = audio().LoadMixer("TestMixer", error);
        if (!loaded) throw std::runtime_error(error);
        return *loaded;
    }
    // Takes the first match, so "Effects" gives Master/Effects and not its child Hits. A name
    // without a match makes at(0) throw.
    AudioMixerGroup* Group(const char* name) { return mixer().FindMatchingGroups(name).at(0); }
    // Clip, loop, volume and group are all set before Play, so the voice starts with its final
    // settings. Looping keeps that voice alive however many frames a case steps.
    AudioSource& PlayIn(const char* name, AudioMixerGroup* group, float volume = 1.0f) {
        auto* source = world.Create(name).AddComponent<AudioSource>();
        source->SetClip(world.runtime().assets.Load<engine::AudioClip>("sounds/Tone.wav"));
        source->SetLoop(true);
        source->SetVolume(volume);
        source->SetOutputAudioMixerGroup(group);
        source->Play();
        return *source;
    }
    // Voice 0 is the source's clip, with one-shots after it. A real gain is not below zero, so -1
    // marks a source without voices and cannot be mistaken for silence.
    float DeviceGain(const AudioSource& source) {
        auto voices = audio().VoicesOf(source);
        return voices.empty() ? -1.0f : voices[0].gain;
    }
};

std::vector<std::string> Paths(const std::vector<AudioMixerGroup*>& groups) {
    std::vector<std::string> paths;
    for (auto* group : groups) paths.push_back(group->path());
    return paths;
}
} // namespace

TEST_F(AudioMixerTest, GroupsAreFoundByWholeNamesInTheirPath) {
    using Paths_ = std::vector<std::string>;
    // Parents stand before their children here, and the comparison below is on whole vectors, so
    // the order of the found groups counts as well as the set.
    const Paths_ all = {"Master",         "Master/Music",        "Master/Intro",
                        "Master/Effects", "Master/Effects/Hits", "Master/Enemies"};
    struct Case {
        const char* subPath;
        Paths_ found;
    };
    // A sub-path must match a run of whole neighbouring names. "Effects" also brings in
    // Master/Effects/Hits because that path contains it, while "Hit" and "ffects" are only pieces
    // of names and "Music/Hits" are not neighbours in any path.
    const Case cases[] = {
        {"", all},
        {"Master", all},
        {"Music", {"Master/Music"}},
        {"Intro", {"Master/Intro"}},
        {"Effects", {"Master/Effects", "Master/Effects/Hits"}},
        {"Effects/Hits", {"Master/Effects/Hits"}},
        {"Master/Effects/Hits", {"Master/Effects/Hits"}},
        {"Hit", {}},
        {"ffects", {}},
        {"Music/Hits", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subPath);
        EXPECT_EQ(Paths(mixer().FindMatchingGroups(c.subPath)), c.found);
    }
    EXPECT_EQ(mixer().name(), "TestMixer");
}

TEST_F(AudioMixerTest, ExposedParametersAreDecibelsWithinTheirRange) {
    float value = 1.0f;
    EXPECT_TRUE(mixer().GetFloat("enemySoundsVolume", value));
    EXPECT_EQ(value, -3.0f);
    EXPECT_FALSE(mixer().GetFloat("Hits", value)); // a group, not a parameter
    // TestMixer does not expose this name, so setting it is refused and does not create a
    // parameter.
    EXPECT_FALSE(mixer().SetFloat("playerSoundsVolume", 0.0f));

    struct Case {
        float set;
        float read;
    };
    // Values outside -80 to 20 dB are clamped and the call still succeeds: -200 reads back as -80
    // and 60 as 20.
    const Case cases[] = {{-20.0f, -20.0f}, {5.0f, 5.0f}, {-80.0f, -80.0f}, {-200.0f, -80.0f}, {60.0f, 20.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        EXPECT_TRUE(mixer().SetFloat("musicVolume", c.set));
        EXPECT_TRUE(mixer().GetFloat("musicVolume", value));
        EXPECT_EQ(value, c.read);
    }
    // NaN is refused instead of clamped, so the 20 dB left by the last row must still be there.
    EXPECT_FALSE(mixer().SetFloat("musicVolume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(mixer().GetFloat("musicVolume", value));
    EXPECT_EQ(value, 20.0f);
    // Clearing drops the value set from code and goes back to the mixer's starting level, 0 dB for
    // this parameter.
    EXPECT_TRUE(mixer().ClearFloat("musicVolume"));
    EXPECT_TRUE(mixer().GetFloat("musicVolume", value));
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(mixer().ExposedParameters(),
              (std::vector<std::string>{"musicVolume", "effectsVolume", "enemySoundsVolume"}));
}

TEST_F(AudioMixerTest, AGroupChangeReachesEverySourceOfThatGroupAtOnce) {
    AudioMixerGroup* effects = Group("Effects");
    AudioMixerGroup* hits = Group("Hits");
    AudioSource& a = PlayIn("A", effects);
    AudioSource& b = PlayIn("B", effects, 0.5f);
    AudioSource& c = PlayIn("C", hits);
    AudioSource& music = PlayIn("Music", Group("Music"));
    AudioSource& plain = PlayIn("Plain", nullptr);
    // This one-shot has scale 0.5 on a source of volume 0.5, so its gain before the group's level
    // is 0.25.
    b.PlayOneShot(world.runtime().assets.Load<engine::AudioClip>("sounds/Short.wav"), 0.5f);
    const float hitsGain = AudioMixer::DecibelsToGain(-6.0f);
    EXPECT_FLOAT_EQ(DeviceGain(c), hitsGain);

    ASSERT_TRUE(mixer().SetFloat("effectsVolume", -20.0f)); // a tenth
    // -20 dB is 10^(-20/20) = 0.1. Source b gives 0.5 * 0.1 = 0.05 and its one-shot 0.25 * 0.1 =
    // 0.025. No frame is stepped in between, so the change has to reach voices already playing
    // straight away.
    EXPECT_FLOAT_EQ(DeviceGain(a), 0.1f);
    EXPECT_FLOAT_EQ(DeviceGain(b), 0.05f);
    EXPECT_FLOAT_EQ(audio().VoicesOf(b).at(1).gain, 0.025f);
    // Hits lies under Effects, so the levels multiply: about 0.501 for -6 dB times 0.1 gives
    // roughly 0.05.
    EXPECT_FLOAT_EQ(DeviceGain(c), 0.1f * hitsGain);
    // A source in a sibling group and one without any group keep full gain.
    EXPECT_FLOAT_EQ(DeviceGain(music), 1.0f);
    EXPECT_FLOAT_EQ(DeviceGain(plain), 1.0f);
    EXPECT_FLOAT_EQ(a.outputGain(), 0.1f);
    EXPECT_FLOAT_EQ(effects->EffectiveGain(), 0.1f);

    // A source joining the group later plays at the group's level.
    AudioSource& late = PlayIn("Late", effects);
    EXPECT_FLOAT_EQ(DeviceGain(late), 0.1f);
    // Rerouting takes the new group's level at once.
    a.SetOutputAudioMixerGroup(Group("Music"));
    EXPECT_FLOAT_EQ(DeviceGain(a), 1.0f);
}

TEST_F(AudioMixerTest, MinusEightyDecibelsIsSilence) {
    AudioSource& music = PlayIn("Music", Group("Music"));
    world.Step(1);
    EXPECT_GT(audio().lastMixPeak(), 0.01f);

    mixer().SetFloat("musicVolume", -80.0f);
    // The plain formula would give 10^(-80/20) = 0.0001, so an exact zero shows that the bottom of
    // the range is treated as silence. That is why these compare with EXPECT_EQ and not with a
    // tolerance.
    EXPECT_EQ(Group("Music")->EffectiveGain(), 0.0f);
    EXPECT_EQ(DeviceGain(music), 0.0f);
    world.Step(2);
    EXPECT_EQ(audio().lastMixPeak(), 0.0f);
    EXPECT_TRUE(music.isPlaying()); // silent, not stopped

    // Just above the floor is faint but there.
    mixer().SetFloat("musicVolume", -79.0f);
    // -79 dB is a gain of about 0.000112. The peak stays under 1e-4 only while the tone's own peak
    // is below about 0.89, so a louder Tone.wav would break the bound.
    world.Step(2);
    EXPECT_GT(audio().lastMixPeak(), 0.0f);
    EXPECT_LT(audio().lastMixPeak(), 1e-4f);

    // Silence in one group leaves the others heard.
    mixer().SetFloat("musicVolume", -80.0f);
    PlayIn("Shot", Group("Effects"));
    world.Step(2);
    EXPECT_GT(audio().lastMixPeak(), 0.01f);
}

TEST_F(AudioMixerTest, GainAboveOneIsHeard) {
    // The low volume leaves headroom: 6 dB nearly doubles 0.2 to about 0.4, so the mix does not
    // reach full scale and the peak ratio below can show the true gain.
    AudioSource& music = PlayIn("Music", Group("Music"), 0.2f);
    world.Step(2);
    float atZeroDb = audio().lastMixPeak();
    ASSERT_GT(atZeroDb, 0.0f);
    mixer().SetFloat("musicVolume", 6.0f);
    EXPECT_NEAR(DeviceGain(music), 0.2f * AudioMixer::DecibelsToGain(6.0f), 1e-6f);
    world.Step(2);
    // Dividing by the earlier peak cancels the tone's own loudness, leaving just the group's gain
    // of about 1.995.
    EXPECT_NEAR(audio().lastMixPeak() / atZeroDb, AudioMixer::DecibelsToGain(6.0f), 0.02f);
}

TEST_F(AudioMixerTest, LoadedByNameThroughTheProject) {
    std::string error;
    EXPECT_EQ(audio().LoadMixer("TestMixer", error), &mixer());
    EXPECT_EQ(audio().LoadMixer("Nope", error), nullptr);
    EXPECT_NE(error.find("audio/Nope.mixer.json"), std::string::npos) << error;
    // The static form has no error argument, so its failure shows as null plus a log line.
    EXPECT_EQ(AudioMixer::Load("TestMixer"), &mixer());
    EXPECT_EQ(AudioMixer::Load("Nope"), nullptr);
    EXPECT_TRUE(world.LogContains("Cannot load mixer 'Nope'"));
}

namespace {
struct BadMixer {
    const char* json;
    const char* message;
};

class BadMixerTest : public ::testing::TestWithParam<BadMixer> {};

// Each row breaks one rule of the format, and its message starts with the JSON path of the
// offending value where there is one. Parents must come earlier in the array, which is why a
// "Master" that is not yet defined fails. The "loud" row checks the path alone and leaves the
// wording open.
const BadMixer kBadMixers[] = {
    {"{ \"groups\": [", "malformed JSON"},
    {R"({"groups": []})", "/groups: expected a non-empty array of groups"},
    {R"({"groups": [{"name": "Master"}], "snapshots": []})", "/snapshots: unknown key"},
    {R"({"groups": [{"name": "Master", "colour": 1}]})", "/groups/0/colour: unknown key"},
    {R"({"groups": [{"volume": 0}]})", "/groups/0/name: a group needs a name"},
    {R"({"groups": [{"name": "Master"}, {"name": "Master"}]})", "/groups/1/name: group 'Master' named twice"},
    {R"({"groups": [{"name": "Music", "parent": "Master"}]})", "/groups/0/parent: no earlier group 'Master'"},
    {R"({"groups": [{"name": "A/B"}]})", "/groups/0/name: a group name cannot hold '/'"},
    {R"({"groups": [{"name": "Master", "volume": 30}]})", "/groups/0/volume: volume must lie within -80 and 20 dB"},
    {R"({"groups": [{"name": "Master", "volume": "loud"}]})", "/groups/0/volume:"},
    {R"({"groups": [{"name": "A", "exposed": "v"}, {"name": "B", "exposed": "v"}]})",
     "/groups/1/exposed: parameter 'v' exposed twice"},
};
} // namespace

TEST_P(BadMixerTest, FailsWithTheFileAndJsonPath) {
    Harness world(AudioWorld());
    std::filesystem::create_directories(AudioTestContent() / "audio/bad");
    // Every case writes the same file, so trunc clears what the case before it left. The temporary
    // stream closes at the end of the statement, ahead of the load.
    std::ofstream(AudioTestContent() / "audio/bad/Broken.mixer.json", std::ios::trunc) << GetParam().json;
    std::string error;
    auto& runtime = world.runtime();
    EXPECT_EQ(runtime.assets.Load("audio/bad/Broken.mixer.json", runtime.types.Of<AudioMixer>(), error), nullptr);
    // The file name and the message are searched for separately, so text between or around them
    // does not matter.
    EXPECT_NE(error.find(std::string("audio/bad/Broken.mixer.json: ")), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Files, BadMixerTest, ::testing::ValuesIn(kBadMixers),
                         [](const auto& param) { return "case" + std::to_string(param.index); });

TEST(AudioMixerFieldTest, AGroupFieldNamesMixerAndGroup) {
    struct Case {
        const char* value;
        const char* message;
    };
    // The values are raw JSON pasted into the scene below, so strings carry their own quotes and 3
    // arrives as a number. The rows cover an unknown group, a missing '#group' part, a missing
    // file and a wrong type.
    const Case cases[] = {
        {"\"audio/TestMixer.mixer.json#Drums\"", "mixer 'TestMixer' has no group 'Drums'"},
        {"\"audio/TestMixer.mixer.json\"", "expected a mixer group, \"<mixer file>#<group>\""},
        {"\"audio/Missing.mixer.json#Music\"", "mixer file 'audio/Missing.mixer.json' not found"},
        {"3", "expected a mixer group"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // A fresh world for each row keeps assets and errors of one row from reaching the next.
        Harness world(AudioWorld());
        std::ofstream(AudioTestContent() / "scenes/BadGroup.scene.json", std::ios::trunc)
            << R"({"objects":[{"name":"Radio","components":[{"type":"AudioSource","fields":{"outputAudioMixerGroup":)"
            << c.value << "}}]}]}";
        std::string error = world.LoadScene("scenes/BadGroup.scene.json");
        EXPECT_NE(error.find("scenes/BadGroup.scene.json: /objects/0/components/0/fields/outputAudioMixerGroup"),
                  std::string::npos)
            << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(GameMixerTest, HasTheGroupsAndParametersTheGameSets) {
    engine::testing::HarnessOptions options;
    // Points the harness at the platformer's content instead of the test content, so renaming a
    // group or parameter in GameMixer breaks this case.
    options.contentRoot = PLATFORMER_CONTENT_DIR;
    Harness world(options);
    std::string error;
    AudioMixer* game = world.runtime().GetModule<engine::AudioModule>()->LoadMixer("GameMixer", error);
    ASSERT_NE(game, nullptr) << error;
    EXPECT_FALSE(game->FindMatchingGroups("Music").empty());
    EXPECT_FALSE(game->FindMatchingGroups("Intro").empty());
    const char* parameters[] = {"musicVolume", "effectsVolume", "enemySoundsVolume", "playerSoundsVolume"};
    for (const char* name : parameters) {
        SCOPED_TRACE(name);
        float value = 1.0f;
        EXPECT_TRUE(game->GetFloat(name, value));
    }
    // The three effects levels are set together to one value, so none may sit under another.
    for (const char* name : {"effectsVolume", "enemySoundsVolume", "playerSoundsVolume"}) game->SetFloat(name, -20.0f);
    // Were Enemies placed under Effects, its gain would be 0.1 * 0.1 = 0.01. The size check also
    // rules out child groups, since a search for a parent returns its children too.
    for (const char* group : {"Effects", "Enemies", "Player"}) {
        SCOPED_TRACE(group);
        ASSERT_EQ(game->FindMatchingGroups(group).size(), 1u);
        EXPECT_FLOAT_EQ(game->FindMatchingGroups(group)[0]->EffectiveGain(), 0.1f);
    }
}
