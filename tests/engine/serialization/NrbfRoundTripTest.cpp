/*
 * Checks the save-record serializer from three sides: records written to bytes and read back must
 * be equal, the writer must refuse records a reader would reject, and the text dump must parse
 * back to the record it came from. EveryKind supplies the sample record for both the byte and the
 * text checks, and RoundTrip carries a record through NrbfWriter and then NrbfReader. Occurrences
 * searches the written bytes to show that repeated data is stored once, which equality alone can't
 * reveal. Each test builds its own records, so the tests share no state and can run in any order.
 */
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfText.h"
#include "engine/serialization/NrbfWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <random>

using namespace engine;

namespace {

// Adds one or more members for each of the ten kinds, with the awkward cases among them: null and
// empty side by side, an empty text inside a list, a negative zero, and "hero" used both as a
// member and as a list item. The order matters: DumpAndParseAgreeForEveryKind reaches "position"
// by its index 11, so a member inserted before it breaks that test.
NrbfRecord EveryKind() {
    NrbfRecord record{"EveryKind", {}};
    record.Add("flag", NrbfType::Boolean, true)
        .Add("count", NrbfType::Int32, std::int32_t{-7})
        .Add("big", NrbfType::Int64, std::int64_t{-9'000'000'000'000})
        .Add("ratio", NrbfType::Single, 0.1f)
        .Add("precise", NrbfType::Double, 0.1)
        .Add("name", NrbfType::String, std::string("hero"))
        .Add("missingName", NrbfType::String, NrbfNull{})
        .Add("tags", NrbfType::StringList, std::vector<std::string>{"a", "hero", "", "a"})
        .Add("noTags", NrbfType::StringList, std::vector<std::string>{})
        .Add("nullTags", NrbfType::StringList, NrbfNull{})
        .Add("alsoNoTags", NrbfType::StringList, std::vector<std::string>{})
        .Add("position", NrbfType::SingleArray, std::vector<float>{1.5f, -0.0f, 3e38f})
        .Add("scores", NrbfType::Int32Array, std::vector<std::int32_t>{1, -2, 2147483647})
        .Add("unlocked", NrbfType::BooleanArray, std::vector<bool>{true, false, true})
        .Add("noPosition", NrbfType::SingleArray, NrbfNull{})
        .Add("emptyScores", NrbfType::Int32Array, std::vector<std::int32_t>{});
    return record;
}

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros return without a value and don't
// compile in a function that returns one. After a failed write the read therefore still runs, and
// the caller's comparison may add a second failure to the first.
NrbfRecord RoundTrip(const NrbfRecord& record) {
    NrbfBytesResult written = NrbfWriter::Write(record);
    EXPECT_TRUE(written.Ok()) << written.Error;
    NrbfRecordResult read = NrbfReader::Read(written.Bytes);
    EXPECT_TRUE(read.Ok()) << read.Error;
    return read.Record;
}

// Counts matches byte by byte, so it works on binary data that holds zero bytes.
std::size_t Occurrences(const std::vector<std::uint8_t>& bytes, std::string_view text) {
    std::size_t count = 0;
    auto at = bytes.begin();
    while ((at = std::search(at, bytes.end(), text.begin(), text.end())) != bytes.end()) {
        ++count;
        // Moves on by one byte rather than by the length of the match, so overlapping matches
        // count too: "aa" is found twice in "aaa". The step can't pass the end, because the loop
        // condition has just ruled that out.
        ++at;
    }
    return count;
}

TEST(NrbfRoundTrip, EveryValueKindComesBackExactly) {
    NrbfRecord record = EveryKind();
    EXPECT_EQ(RoundTrip(record), record);
}

TEST(NrbfRoundTrip, FloatBitPatternsSurvive) {
    // In IEEE 754 terms these are negative zero, two NaNs, both infinities, the smallest and
    // largest subnormals, the largest finite value and the next value above 1. A conversion
    // through text or arithmetic could alter several of them.
    const std::uint32_t patterns[] = {0x80000000u, 0x7FC00001u, 0xFFC00000u, 0x7F800000u, 0xFF800000u,
                                      0x00000001u, 0x007FFFFFu, 0x7F7FFFFFu, 0x3F800001u};
    for (std::uint32_t bits : patterns) {
        NrbfRecord record{"Floats", {}};
        record.Add("value", NrbfType::Single, std::bit_cast<float>(bits));
        record.Add("values", NrbfType::SingleArray, std::vector<float>{std::bit_cast<float>(bits)});
        // The same 32 bits fill both halves of the double, so its meaning differs from the
        // float's: 0x7F800000 becomes 0x7F8000007F800000, a large finite double rather than
        // infinity.
        record.Add("wide", NrbfType::Double, std::bit_cast<double>(std::uint64_t{bits} << 32 | bits));
        // A NaN is unequal to itself under ordinary float comparison, so this check depends on
        // record equality that treats identical NaN bits as equal.
        EXPECT_EQ(RoundTrip(record), record) << std::hex << bits;
    }
}

TEST(NrbfRoundTrip, RepeatedTextIsWrittenOnceAndReferredTo) {
    NrbfRecord record{"Texts", {}};
    record.Add("first", NrbfType::String, std::string("repeated-text"))
        .Add("list", NrbfType::StringList, std::vector<std::string>{"repeated-text", "other", "repeated-text"})
        .Add("second", NrbfType::String, std::string("repeated-text"));
    NrbfBytesResult written = NrbfWriter::Write(record);
    ASSERT_TRUE(written.Ok()) << written.Error;
    // The text is used four times, twice as a member and twice inside the list, yet its bytes may
    // appear only once. That covers references from member to list, within a list and from list to
    // member.
    EXPECT_EQ(Occurrences(written.Bytes, "repeated-text"), 1u);
    EXPECT_EQ(RoundTrip(record), record);
}

TEST(NrbfRoundTrip, EmptyListsShareOneArrayAndListsShareOneLayout) {
    NrbfRecord record{"Lists", {}};
    // Every third list holds one text of its own and the rest are empty: i = 0, 3, 6, 9, 12, 15
    // and 18 give 7 filled lists and 13 empty ones.
    for (int i = 0; i < 20; ++i)
        record.Add(std::string("list").append(std::to_string(i)), NrbfType::StringList,
                   i % 3 == 0 ? std::vector<std::string>{std::string("x").append(std::to_string(i))}
                              : std::vector<std::string>{});
    NrbfBytesResult written = NrbfWriter::Write(record);
    // The 21 is one type name for each of the 20 members plus one in the shared layout. Changing
    // the number of members changes this figure, but not the single "_items" below.
    ASSERT_TRUE(written.Ok()) << written.Error;
    // Each member names its type, but the list layout is written once and then reused.
    EXPECT_EQ(Occurrences(written.Bytes, "System.Collections.Generic.List`1"), 21u);
    EXPECT_EQ(Occurrences(written.Bytes, "_items"), 1u);
    EXPECT_EQ(RoundTrip(record), record);
}

TEST(NrbfRoundTrip, SeededRandomRecordsComeBackExactly) {
    // The fixed seed lets a failing round be run again. Adding or removing a draw anywhere in the
    // loop shifts all later values, so the records change from that point on.
    std::mt19937 random(20240611);
    auto text = [&] {
        std::string out;
        // Gives 0 to 39 letters, so empty texts can occur.
        std::size_t length = random() % 40;
        for (std::size_t i = 0; i < length; ++i) out += static_cast<char>('a' + random() % 26);
        // Appends one three-byte UTF-8 character to about a fifth of the texts, so that their
        // length in bytes differs from their length in characters.
        if (random() % 5 == 0) out += "\xE2\x98\x83";
        return out;
    };
    for (int round = 0; round < 200; ++round) {
        NrbfRecord record{std::string("Random").append(std::to_string(round)), {}};
        std::size_t members = random() % 30;
        for (std::size_t i = 0; i < members; ++i) {
            std::string name = std::string("m").append(std::to_string(i));
            // Relies on the ten kinds having the values 0 to 9. A new kind needs a larger modulus
            // here and a case in the switch, or it is never drawn.
            auto type = static_cast<NrbfType>(random() % 10);
            NrbfValue value;
            switch (type) {
            case NrbfType::Boolean:
                value = random() % 2 == 0;
                break;
            case NrbfType::Int32:
                value = static_cast<std::int32_t>(random());
                break;
            case NrbfType::Int64:
                // A draw is below 2^32, so shifting it by 31 stays below 2^63 and the result is
                // never negative. Negative Int64 values are covered by EveryKind instead.
                value = static_cast<std::int64_t>(random()) << 31;
                break;
            case NrbfType::Single:
                // Any bit pattern may come up here, NaNs and subnormals included.
                value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
                break;
            case NrbfType::Double:
                value = std::bit_cast<double>(std::uint64_t{random()} << 32 | random());
                break;
            case NrbfType::String:
                value = text();
                break;
            case NrbfType::StringList: {
                std::vector<std::string> items(random() % 6);
                // About a third of the items are the same word, so lists repeat texts within
                // themselves and across the members of a record, which exercises the writer's
                // references.
                for (std::string& item : items) item = random() % 3 == 0 ? "same" : text();
                value = items;
                break;
            }
            case NrbfType::SingleArray:
                value = std::vector<float>(random() % 5, 2.5f);
                break;
            case NrbfType::Int32Array:
                value = std::vector<std::int32_t>(random() % 5, -3);
                break;
            case NrbfType::BooleanArray:
                value = std::vector<bool>(random() % 5, true);
                break;
            }
            // Null replaces the drawn value only where the kind allows it. A null in an Int32,
            // say, is one of the records the writer must refuse, and would fail the round for the
            // wrong reason.
            if (IsNullable(type) && random() % 4 == 0) value = NrbfNull{};
            record.Add(name, type, value);
        }
        // ASSERT stops at the first round that differs, and the message gives its number.
        ASSERT_EQ(RoundTrip(record), record) << "round " << round;
    }
}

struct WriteFault {
    const char* name;
    NrbfRecord record;
    // Part of the expected message, looked up as a substring, so the wording around it may change
    // freely.
    const char* error;
};

TEST(NrbfWriter, RefusesRecordsTheReaderCouldNotLoad) {
    // Builds a record with a single member and lets type and value disagree, since that mismatch
    // is what some rows want the writer to report.
    auto one = [](NrbfType type, NrbfValue value) {
        NrbfRecord record{"Bad", {}};
        record.Add("field", type, std::move(value));
        return record;
    };
    NrbfRecord twice = one(NrbfType::Int32, std::int32_t{1});
    twice.Add("field", NrbfType::Int32, std::int32_t{2});
    // Past the names compared one with another: the first met again is named.
    NrbfRecord wide{"Wide", {}};
    for (int i = 0; i < 40; ++i) wide.Add("m" + std::to_string(i), NrbfType::Int32, std::int32_t{i});
    // The repeats come in the order m7, m3, and the error must name m7. A check that sorted the
    // names first would meet m3 before it and name the wrong member.
    wide.Add("m7", NrbfType::Int32, std::int32_t{0});
    wide.Add("m3", NrbfType::Int32, std::int32_t{0});
    // Each row breaks one rule. The size rows go one past 2^20, with 1,048,577 bytes or items. In
    // the UTF-8 rows, 0xC3 opens a two-byte sequence that "(" can't continue, and 0xFF is never
    // valid in UTF-8.
    const WriteFault faults[] = {
        {"no class name", NrbfRecord{"", {}}, "no class name"},
        {"empty member name", NrbfRecord{"Bad", {{"", NrbfType::Int32, std::int32_t{1}}}}, "has no name"},
        {"repeated name", twice, "appears twice"},
        {"repeated name in a wide record", wide, "member 'm7' appears twice"},
        {"null int", one(NrbfType::Int32, NrbfNull{}), "holds a value of another type"},
        {"float in int", one(NrbfType::Int32, 1.0f), "holds a value of another type"},
        {"broken UTF-8", one(NrbfType::String, std::string("\xC3(")), "not valid UTF-8"},
        {"broken UTF-8 item", one(NrbfType::StringList, std::vector<std::string>{"ok", "\xFF"}), "not valid UTF-8"},
        {"text over the limit", one(NrbfType::String, std::string((1u << 20) + 1, 'a')), "too long"},
        {"array over the limit", one(NrbfType::Int32Array, std::vector<std::int32_t>((1u << 20) + 1)),
         "more items than a reader accepts"},
    };
    NrbfRecord huge{"Huge", {}};
    // Each text is exactly 2^20 bytes, which must pass the limit for a single text so that the
    // error comes from the total. The five use different letters, because equal texts would be
    // stored once and keep the file small.
    for (char c : std::string("abcde")) huge.Add(std::string(1, c), NrbfType::String, std::string(1u << 20, c));
    const WriteFault tooBig{"file over the limit", huge, "more than a reader accepts"};

    // Written once and referred to after that, but a reader copies it out for every member.
    NrbfRecord shared{"Shared", {}};
    const std::string big((1u << 20) - 64, 's');
    // The 33 uses come to 34,600,896 bytes once copied out, while the file holds the text once, at
    // 1,048,512 bytes. Only a count of the decoded size can catch this.
    for (int i = 0; i < 33; ++i) shared.Add(std::string("m").append(std::to_string(i)), NrbfType::String, big);
    const WriteFault tooShared{"decoded size over the limit", shared, "holds more than a reader accepts"};

    std::vector<WriteFault> all(std::begin(faults), std::end(faults));
    all.push_back(tooBig);
    all.push_back(tooShared);
    for (const WriteFault& fault : all) {
        NrbfBytesResult written = NrbfWriter::Write(fault.record);
        EXPECT_FALSE(written.Ok()) << fault.name;
        EXPECT_NE(written.Error.find(fault.error), std::string::npos) << fault.name << ": " << written.Error;
        // A refusal must leave no partial output that a caller might save by mistake.
        EXPECT_TRUE(written.Bytes.empty()) << fault.name;
    }
}

TEST(NrbfText, DumpAndParseAgreeForEveryKind) {
    NrbfRecord record = EveryKind();
    std::string dump = NrbfText::Dump(record);
    // The count after the brackets is the number of items, and the doubled bar marks the empty
    // third one.
    EXPECT_NE(dump.find("tags=[a|hero||a] n=4\n"), std::string::npos);
    EXPECT_NE(dump.find("noTags=[] n=0\n"), std::string::npos);
    // The middle value is -0.0 in the record but prints as 0, so the sign can't come back from the
    // text.
    EXPECT_NE(dump.find("position={1.5,0,3E+38}\n"), std::string::npos);
    EXPECT_NE(dump.find("unlocked={true,false,true}\n"), std::string::npos);
    EXPECT_NE(dump.find("missingName=null\n"), std::string::npos);

    // Dump lines carry names and values but no types, so the parser needs the record's layout to
    // tell an Int32 from a Single.
    NrbfRecordResult parsed = NrbfText::Parse(dump, record.Layout());
    ASSERT_TRUE(parsed.Ok()) << parsed.Error;
    EXPECT_EQ(NrbfText::Dump(parsed.Record), dump);
    // Only the sign of zero is lost, as in the peer's dumps.
    std::get<std::vector<float>>(record.Members[11].Value)[1] = 0.0f;
    EXPECT_EQ(parsed.Record, record);
}

TEST(NrbfText, ListOfOneEmptyTextIsNotAnEmptyList) {
    NrbfClassLayout layout{"L", {{"list", NrbfType::StringList}}};
    // Nothing stands between the brackets for either an empty list or a list of one empty text.
    // Only the count tells them apart: n=0 for the first, n=1 for the second.
    NrbfRecordResult one = NrbfText::Parse("class L\nlist=[] n=1\n", layout);
    ASSERT_TRUE(one.Ok()) << one.Error;
    EXPECT_EQ(std::get<std::vector<std::string>>(one.Record.Members[0].Value), std::vector<std::string>{""});
}

struct ParseFault {
    const char* text;
    const char* error;
};

TEST(NrbfText, ParseRefusesWhatDoesNotFitTheLayout) {
    NrbfClassLayout layout{"Rec",
                           {{"count", NrbfType::Int32},
                            {"ratio", NrbfType::Single},
                            {"list", NrbfType::StringList},
                            {"flag", NrbfType::Boolean}}};
    const ParseFault faults[] = {
        {"", "line 1: a dump starts with"},
        {"klass Rec\n", "line 1: a dump starts with"},
        {"class Other\n", "line 1: the dump is of class Other"},
        {"class Rec\ncount=1\n", "line 3: the dump ends before member 'ratio'"},
        {"class Rec\nratio=1\ncount=1\nlist=null\nflag=true\n", "line 2: expected \"count=...\""},
        {"class Rec\ncount=1.5\nratio=1\nlist=null\nflag=true\n", "line 2: count is not a valid Int32"},
        {"class Rec\ncount=2147483648\nratio=1\nlist=null\nflag=true\n", "line 2: count is not a valid Int32"},
        {"class Rec\ncount=null\nratio=1\nlist=null\nflag=true\n", "line 2: count is not a valid Int32"},
        {"class Rec\ncount=+1\nratio=1\nlist=null\nflag=true\n", "line 2: count is not a valid Int32"},
        {"class Rec\ncount=1\nratio=1,5\nlist=null\nflag=true\n", "line 3: ratio is not a valid Single"},
        {"class Rec\ncount=1\nratio=0x10\nlist=null\nflag=true\n", "line 3: ratio is not a valid Single"},
        {"class Rec\ncount=1\nratio=1\nlist=[a|b] n=3\nflag=true\n", "line 4: list holds 2 items"},
        {"class Rec\ncount=1\nratio=1\nlist=a|b\nflag=true\n", "line 4: list is not a list"},
        {"class Rec\ncount=1\nratio=1\nlist=null\nflag=True\n", "line 5: flag is not a valid Boolean"},
        {"class Rec\ncount=1\nratio=1\nlist=null\nflag=true\nmore=1\n", "line 6: a line follows"},
    };
    for (const ParseFault& fault : faults) {
        NrbfRecordResult parsed = NrbfText::Parse(fault.text, layout);
        EXPECT_FALSE(parsed.Ok()) << fault.text;
        EXPECT_NE(parsed.Error.find(fault.error), std::string::npos) << fault.text << "\n -> " << parsed.Error;
    }
}

TEST(NrbfText, ParseFindsTheLayoutByClassName) {
    // Both classes have a member "x" but of different types, so the type of the parsed member
    // shows which layout was picked.
    std::vector<NrbfClassLayout> layouts = {{"A", {{"x", NrbfType::Int32}}}, {"B", {{"x", NrbfType::Single}}}};
    NrbfRecordResult b = NrbfText::Parse("class B\nx=-80\n", layouts);
    ASSERT_TRUE(b.Ok()) << b.Error;
    EXPECT_EQ(b.Record.Members[0].Type, NrbfType::Single);
    EXPECT_EQ(std::get<float>(b.Record.Members[0].Value), -80.0f);
    NrbfRecordResult c = NrbfText::Parse("class C\nx=1\n", layouts);
    EXPECT_NE(c.Error.find("no layout is known for class C"), std::string::npos) << c.Error;
}

} // namespace
