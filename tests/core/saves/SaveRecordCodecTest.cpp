/*
 * Feeds the codec models that were altered in memory and checks what it accepts and what it says
 * when it refuses. Each model starts as a valid record from ToNrbf, is changed in one respect, and
 * goes through DecodeError, which writes it to bytes and decodes those. The codec is thereby
 * tested on real input without any files. Members are picked by index, so the tests depend on the
 * order in which ToNrbf lists the fields.
 */
#include "core/saves/SaveRecordCodec.h"
#include "core/saves/ControlOptionsData.h"
#include "core/saves/ShopData.h"
#include "core/saves/SoundOptionsData.h"
#include "engine/serialization/NrbfWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The model written to bytes and read back as R: the codec's error, or empty when it read.
template <class R> std::string DecodeError(const engine::NrbfRecord& model, R* out = nullptr) {
    engine::NrbfBytesResult bytes = engine::NrbfWriter::Write(model);
    // The prefix keeps a model the writer rejects apart from one the codec rejects, since the
    // tests compare the whole text.
    if (!bytes.Ok()) return "not written: " + bytes.Error;
    R record;
    std::string error;
    if (!SaveRecordCodec::Decode(bytes.Bytes, record, error)) return error;
    // Reached only after a successful decode, so a refused model leaves the caller's record as it
    // was.
    if (out) *out = record;
    return {};
}

// The effects flag is not set here, and the test below expects it to read back as false.
SoundOptionsData Sound() {
    SoundOptionsData sound;
    sound.musicEnabled = true;
    sound.audioVolumeLevel = -12.5f;
    sound.sfxVolumeLevel = -3.0f;
    return sound;
}

} // namespace

TEST(SaveRecordCodec, FindsFieldsInAnyOrderAndIgnoresOnesItDoesNotKnow) {
    engine::NrbfRecord model = SaveRecordCodec::ToNrbf(Sound());
    // With the order reversed and an extra field at the end, a decoder that went by position would
    // put values into the wrong fields.
    std::reverse(model.Members.begin(), model.Members.end());
    model.Add("addedLater", engine::NrbfType::Int32, std::int32_t{4});
    SoundOptionsData read;
    ASSERT_EQ(DecodeError(model, &read), "");
    EXPECT_TRUE(read.musicEnabled);
    EXPECT_FALSE(read.soundEffectsEnabled);
    EXPECT_EQ(read.audioVolumeLevel, -12.5f);
    EXPECT_EQ(read.sfxVolumeLevel, -3.0f);
}

struct CodecFault {
    const char* name;
    // Deferred, so that each case is built and decoded when the loop reaches it.
    std::function<std::string()> decode;
    const char* error;
};

TEST(SaveRecordCodec, RefusesARecordItCannotFillSayingWhy) {
    auto sound = [](const std::function<void(engine::NrbfRecord&)>& change) {
        // The change is captured by copy because the returned function runs later, when the
        // parameter it came from is gone.
        return [change] {
            engine::NrbfRecord model = SaveRecordCodec::ToNrbf(Sound());
            change(model);
            return DecodeError<SoundOptionsData>(model);
        };
    };
    auto controls = [](const std::function<void(engine::NrbfRecord&)>& change) {
        return [change] {
            engine::NrbfRecord model = SaveRecordCodec::ToNrbf(ControlOptionsData{});
            change(model);
            return DecodeError<ControlOptionsData>(model);
        };
    };
    const CodecFault faults[] = {
        {"another class", [] { return DecodeError<SoundOptionsData>(SaveRecordCodec::ToNrbf(ShopData{})); },
         "it holds a ShopData, not a SoundOptionsData"},
        {"missing field", sound([](engine::NrbfRecord& model) { model.Members.pop_back(); }),
         "SoundOptionsData has no field 'sfxVolumeLevel'"},
        {"flag as a number", sound([](engine::NrbfRecord& model) {
             // The name stays and only the type differs, so the refusal must come from the type
             // check and not from a missing field.
             model.Members[0] = {"musicEnabled", engine::NrbfType::Int32, std::int32_t{1}};
         }),
         "field 'musicEnabled' is Int32, not Boolean"},
        {"number as text", controls([](engine::NrbfRecord& model) {
             model.Members[0] = {"controlsType", engine::NrbfType::Int32, std::int32_t{1}};
         }),
         "field 'controlsType' is Int32, not String"},
        {"position of two floats", controls([](engine::NrbfRecord& model) {
             // Index 2 is fixedJoystickPosition. It is still a float array, so the type matches
             // and only the count of 2 instead of 3 is wrong.
             model.Members[2].Value = std::vector<float>{1.0f, 2.0f};
         }),
         "position 'fixedJoystickPosition' holds 2 floats, not 3 floats"},
        {"null position", controls([](engine::NrbfRecord& model) { model.Members[2].Value = engine::NrbfNull{}; }),
         "position 'fixedJoystickPosition' holds null, not 3 floats"},
    };
    // EXPECT lets the remaining cases run after a failure, and the name tells which one failed.
    for (const CodecFault& fault : faults) EXPECT_EQ(fault.decode(), fault.error) << fault.name;
}
