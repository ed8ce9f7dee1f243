#pragma once

#include "engine/testing/Harness.h"

#include <filesystem>
#include <string>

// A content folder for the audio tests: the files under tests/engine/audio/data plus sounds made
// here with the sound-file library (sounds/Tone.wav, Tone.ogg, Short.wav, Stereo.wav, Quad.wav,
// Garbage.wav, Empty.wav).
const std::filesystem::path& AudioTestContent();

engine::testing::HarnessOptions AudioWorld();

// Writes `seconds` of a sine tone; `format` is a sound-file library format code.
void WriteTone(const std::filesystem::path& file, int format, int channels, float seconds, float amplitude = 0.25f);
