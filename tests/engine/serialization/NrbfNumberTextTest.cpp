/*
 * Checks the conversion between floating point numbers and the text that the .NET runtime prints
 * for them. A table pins the exact text for chosen bit patterns, and seeded random patterns then
 * go to text and back and must return with the same bits. The last test fixes which spellings the
 * parser takes and which it refuses.
 */
#include "engine/serialization/NrbfNumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

using namespace engine;

namespace {

struct Printed {
    // Bits instead of a float literal, so the input does not depend on how a compiler rounds
    // decimals.
    std::uint32_t bits;
    const char* text;
};

// What the .NET runtime (Mono 6.8) prints for these floats with "R".
const Printed RuntimeOutput[] = {
    {0x3F800000, "1"},
    {0xBF800000, "-1"},
    {0x3DCCCCCD, "0.1"},
    {0x3EAAAAAB, "0.333333343"},
    {0x3727C5AC, "1E-05"},
    {0x37D1B717, "2.5E-05"},
    {0x38D1B717, "0.0001"},
    {0x3901725B, "0.00012345"},
    {0x4996B438, "1234567"},
    {0x4B3C614E, "12345678"},
    {0x4CEB79A3, "123456792"},
    {0x4B189680, "1E+07"},
    {0x4B18967F, "9999999"},
    {0x4B800000, "16777216"},
    {0x47393F28, "47423.1563"}, // an exact tie at nine digits rounds away from zero
    {0x497184E9, "989262.563"},
    {0x7F7FFFFF, "3.40282347E+38"},
    {0x00800000, "1.17549435E-38"},
    {0x00000001, "1.401298E-45"},
    {0x000AE398, "1E-39"},
    {0x80000000, "0"},
    {0x7FC00000, "NaN"},
    {0x7F800000, "Infinity"},
    {0xFF800000, "-Infinity"},
    {0x501502F9, "1E+10"},
    {0xC29FFFFF, "-79.99999"},
    {0x3A9D4952, "0.0012"},
    {0x3FD33333, "1.65"},
};

TEST(NrbfNumberText, FloatsPrintAsTheRuntimePrintsThem) {
    for (const Printed& printed : RuntimeOutput)
        EXPECT_EQ(NrbfNumberText::FormatSingle(std::bit_cast<float>(printed.bits)), printed.text)
            << std::hex << printed.bits;
}

TEST(NrbfNumberText, PrintedFloatsReadBackToTheSameBits) {
    // A fixed seed makes a failure repeatable.
    std::mt19937 random(7);
    for (int i = 0; i < 50000; ++i) {
        auto bits = static_cast<std::uint32_t>(random());
        float value = std::bit_cast<float>(bits);
        // NaN and -0 cannot come back bit for bit: the many NaN patterns share the text "NaN", and
        // -0 prints as "0".
        if (std::isnan(value) || bits == 0x80000000u) continue;
        float back = 0;
        std::string text = NrbfNumberText::FormatSingle(value);
        ASSERT_TRUE(NrbfNumberText::ParseSingle(text, back)) << text;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back), bits) << text;
    }
}

TEST(NrbfNumberText, PrintedDoublesReadBackToTheSameBits) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t bits = random();
        double value = std::bit_cast<double>(bits);
        // The comparison with 0 is true for both zeros, so +0 is skipped here too.
        if (std::isnan(value) || value == 0) continue;
        double back = 0;
        std::string text = NrbfNumberText::FormatDouble(value);
        ASSERT_TRUE(NrbfNumberText::ParseDouble(text, back)) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), bits) << text;
    }
    EXPECT_EQ(NrbfNumberText::FormatDouble(0.1), "0.1");
    // 17 digits, because 16 would not always identify a double.
    EXPECT_EQ(NrbfNumberText::FormatDouble(1.0 / 3.0), "0.33333333333333331");
}

TEST(NrbfNumberText, ParseAcceptsOnlyNumbersAndTheRuntimesWords) {
    float value = 0;
    EXPECT_TRUE(NrbfNumberText::ParseSingle("NaN", value));
    // The parsed NaN has its sign bit set, while 0x7FC00000 prints as "NaN" as well, so the text
    // does not keep that bit.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(value), 0xFFC00000u);
    EXPECT_TRUE(NrbfNumberText::ParseSingle("-Infinity", value));
    EXPECT_EQ(value, -INFINITY);
    EXPECT_TRUE(NrbfNumberText::ParseSingle("1.401298E-45", value));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(value), 1u);
    // Spaces, a leading plus, a comma, hex floats, other spellings of the words and half-finished
    // numbers must be refused as a whole, not read up to the first bad character.
    for (const char* bad : {"", " 1", "1 ", "+1", "1,5", "0x1p3", "inf", "nan", "1e", "--1", "1.2.3"})
        EXPECT_FALSE(NrbfNumberText::ParseSingle(bad, value)) << '"' << bad << '"';
}

} // namespace
