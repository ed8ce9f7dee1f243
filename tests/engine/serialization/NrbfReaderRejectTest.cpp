/*
 * Tests how the reader treats files that are unusual or broken, mostly made by hand with the byte
 * builder. The first group shows that odd but legal shapes decode to the right values. A table
 * then pairs broken inputs with the message expected for each, and further tests cover limits set
 * by the caller. The last ones cut, randomize and alter bytes to check that the reader still
 * returns a result with a matching error state. Most inputs grow from Sample or SampleClass, which
 * fix the root object as id 1 and the library as id 2.
 */
#include "NrbfBytes.h"
#include "SaveFixtures.h"

#include "engine/serialization/NrbfReader.h"

#include <gtest/gtest.h>

#include <random>

using namespace engine;

namespace {

using B = NrbfBytes;

// A record class with one member of each kind the reader follows, and the objects it refers to.
NrbfBytes Sample() {
    // The class declares four members, so the next four items are their values: 7, the text "hero"
    // defined in place as object 3, and references to objects 4 and 5. Those follow later. List 4
    // points to array 6, whose three slots are filled by "a", a reference back to "hero", and
    // null.
    return NrbfBytes()
        .Header()
        .Library()
        .Class(1, "Sample", {B::Int("count"), B::Text("name"), B::List("tags"), B::Floats("position")})
        .I32(7)
        .String(3, "hero")
        .Ref(4)
        .Ref(5)
        .ListObject(4, 6, 2)
        .FloatArray(5, {1, 2, 3})
        .StringArray(6, 3)
        .String(7, "a")
        .Ref(3)
        .Null()
        .End();
}

// Sample() up to the member values, for cases that vary them.
NrbfBytes SampleClass(std::vector<NrbfBytes::Member> members) {
    // The root class record is complete at this point, so the caller must append one value for
    // each member and then the end record.
    return NrbfBytes().Header().Library().Class(1, "Sample", members);
}

TEST(NrbfReaderShapes, HandBuiltSampleReads) {
    NrbfRecordResult read = NrbfReader::Read(Sample().data);
    ASSERT_TRUE(read.Ok()) << read.Error;
    EXPECT_EQ(read.Record.ClassName, "Sample");
    EXPECT_EQ(std::get<std::int32_t>(read.Record.Members[0].Value), 7);
    EXPECT_EQ(std::get<std::string>(read.Record.Members[1].Value), "hero");
    // The array has three slots but the list's size is 2, so the trailing null is ignored, and the
    // reference to object 3 yields the text that was defined as a member value.
    EXPECT_EQ(std::get<std::vector<std::string>>(read.Record.Members[2].Value),
              (std::vector<std::string>{"a", "hero"}));
    EXPECT_EQ(std::get<std::vector<float>>(read.Record.Members[3].Value), (std::vector<float>{1, 2, 3}));
}

TEST(NrbfReaderShapes, ForwardReferenceToATextDefinedLaterResolves) {
    // The first member refers to object 3 before the second member defines it, so the reader
    // cannot resolve references while it meets them in order.
    NrbfBytes bytes = SampleClass({B::Text("first"), B::Text("second")}).Ref(3).String(3, "later").End();
    NrbfRecordResult read = NrbfReader::Read(bytes.data);
    ASSERT_TRUE(read.Ok()) << read.Error;
    EXPECT_EQ(std::get<std::string>(read.Record.Members[0].Value), "later");
    EXPECT_EQ(std::get<std::string>(read.Record.Members[1].Value), "later");
}

TEST(NrbfReaderShapes, AHugeRunOfNullsCostsNothing) {
    // A list uses only the first _size items of its array; the rest may be one run of nulls.
    NrbfBytes bytes = SampleClass({B::List("tags")})
                          .Ref(3)
                          .ListObject(3, 4, 1)
                          .StringArray(4, 1 << 20)
                          .String(5, "only")
                          .U8(14)
                          .I32((1 << 20) - 1)
                          .End();
    // One text plus a run of 1048575 nulls fills the array exactly, and its length of 1048576 is
    // right at the default limit, not over it. Record kind 14 holds the run's count as a 32-bit
    // number.
    NrbfRecordResult read = NrbfReader::Read(bytes.data);
    ASSERT_TRUE(read.Ok()) << read.Error;
    EXPECT_EQ(std::get<std::vector<std::string>>(read.Record.Members[0].Value), std::vector<std::string>{"only"});
}

TEST(NrbfReaderShapes, AnyAssemblyNameIsAccepted) {
    // Sample() names "SomeGame" and the list's strings in System.Private.CoreLib; the fixtures name others.
    EXPECT_TRUE(NrbfReader::Read(Sample().data).Ok());
}

// List 3 writes the full class layout, and list 4 only names object 3 as the source of its layout.
// List 3 must therefore come first in the file. Both lists also share the empty array 5, so an
// array may be referred to more than once.
TEST(NrbfReaderShapes, ListsCanReuseTheFirstListsLayout) {
    NrbfBytes bytes = SampleClass({B::List("a"), B::List("b")})
                          .Ref(3)
                          .Ref(4)
                          .ListObject(3, 5, 0)
                          .ListObject(4, 5, 0, 3)
                          .StringArray(5, 0)
                          .End();
    NrbfRecordResult read = NrbfReader::Read(bytes.data);
    ASSERT_TRUE(read.Ok()) << read.Error;
    EXPECT_TRUE(std::get<std::vector<std::string>>(read.Record.Members[1].Value).empty());
}

// One row of the table of broken files.
struct BadInput {
    // Shown when the row fails, to tell which input it was.
    const char* name;
    std::vector<std::uint8_t> bytes;
    // A part of the expected message, not the whole text, so a row can pin just the figures or
    // names that matter.
    const char* error;
};

std::vector<BadInput> BadInputs() {
    // Appends the given values right after the class record. Builders can be passed as values
    // because their bytes are simply joined; no ids are adjusted, so the rows must avoid 1 and 2
    // unless they mean the root or library.
    auto withValues = [](std::vector<NrbfBytes::Member> members, NrbfBytes values) {
        NrbfBytes bytes = SampleClass(std::move(members));
        bytes.data.insert(bytes.data.end(), values.data.begin(), values.data.end());
        return bytes.data;
    };
    // Declares a single member of a chosen type but writes no value for it. The rows expect an
    // error about the type, so the reader must refuse the type before it would miss the value.
    auto oneMember = [](std::uint8_t type, std::vector<std::uint8_t> info) {
        return NrbfBytes().Header().Library().Class(1, "Sample", {{"field", type, std::move(info)}}).End().data;
    };
    // A member value that refers to object 3, the start shared by the rows about lists. Rows copy
    // it before appending, so it stays unchanged.
    NrbfBytes list = NrbfBytes().Ref(3);
    // More members than the name check keeps in place, two names repeated: the first in sorted order is named.
    std::vector<NrbfBytes::Member> wide;
    for (int i = 0; i < 40; ++i) wide.push_back(B::Int("m" + std::to_string(i)));
    // "m9" is repeated first in the file, but the row expects "m10", since texts sort character by
    // character and "m10" comes before "m9".
    wide.push_back(B::Int("m9"));
    wide.push_back(B::Int("m10"));
    // Some figures can be worked out. The length bytes FF FF FF FF 07 decode to 2147483647, which
    // is well formed but over the limit, while a last byte of 7F would need more than 32 bits. An
    // array of 1048576 floats needs 4194304 bytes at 4 each. For 4000 members at least 8000 bytes
    // are needed, since each takes at least a length byte for its name and a type byte. Rows that
    // end without an end record expect the error to come before the reader gets that far.
    return {
        {"empty", {}, "the file is empty"},
        {"header only", NrbfBytes().Header().data, "the data ends inside the next record"},
        {"not a graph", NrbfBytes().Raw("PK\x03\x04").data, "not a serialized object graph"},
        {"version 2.0", NrbfBytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End().data, "format version 2.0"},
        {"root id 0", NrbfBytes().Header(0).End().data, "root id 0 is not positive"},
        {"root missing", NrbfBytes().Header(5).End().data, "the root object 5 is not in the file"},
        {"root is a list", NrbfBytes().Header(4).Library().ListObject(4, 5, 0).StringArray(5, 0).End().data,
         "the root object 4 is not a record class"},
        {"length past the end", NrbfBytes().Header().U8(12).I32(2).U8(80).Raw("short").data,
         "the data ends inside the library name (80 bytes needed, 5 left)"},
        {"malformed length", NrbfBytes().Header().U8(12).I32(2).Raw("\xFF\xFF\xFF\xFF\x7F").data,
         "the length of the library name is malformed"},
        {"string over the limit", NrbfBytes().Header().U8(12).I32(2).Raw("\xFF\xFF\xFF\xFF\x07").data,
         "is longer than the limit of 1048576"},
        {"broken UTF-8", NrbfBytes().Header().Library().Class(1, "Bad\xC0\xAF", {}).End().data, "not valid UTF-8"},
        {"missing object", withValues({B::Text("name")}, NrbfBytes().Ref(99).End()),
         "member 'name' of Sample refers to object 99, which the file does not define"},
        {"negative reference", withValues({B::Text("name")}, NrbfBytes().Ref(-3).End()), "-3 is not positive"},
        {"list refers to the record", withValues({B::List("tags")}, NrbfBytes().Ref(1).End()), "reference cycle"},
        {"list holds itself", withValues({B::List("tags")}, NrbfBytes(list).ListObject(3, 3, 0).End()),
         "reference cycle"},
        {"huge array", NrbfBytes().Header().Library().U8(15).I32(3).I32(0x7FFFFFFF).U8(11).End().data,
         "the array length 2147483647 is over the limit of 1048576"},
        {"array longer than the file", NrbfBytes().Header().Library().FloatArray(3, {1}).data,
         "the data ends inside the next record"},
        {"array count past the end", NrbfBytes().Header().Library().U8(15).I32(3).I32(1 << 20).U8(11).I32(0).data,
         "the data ends inside an array of Single: 1048576 items need at least 4194304 bytes, 4 left"},
        {"huge member count", NrbfBytes().Header().Library().U8(5).I32(1).Str("Sample").I32(0x7FFFFFFF).data,
         "the member count 2147483647 is over the limit of 4096, in class Sample"},
        {"member count past the end", NrbfBytes().Header().Library().U8(5).I32(1).Str("Sample").I32(4000).data,
         "the data ends inside the member list: 4000 items need at least 8000 bytes, 0 left, in class Sample"},
        {"negative array length", NrbfBytes().Header().Library().StringArray(3, -1).End().data,
         "the array length -1 is negative"},
        {"null run past the array", NrbfBytes().Header().Library().StringArray(3, 2).U8(13).U8(3).End().data,
         "a run of 3 nulls does not fit the 2 items left"},
        {"empty null run", NrbfBytes().Header().Library().StringArray(3, 2).U8(13).U8(0).End().data,
         "a run of 0 nulls"},
        {"object defined twice",
         withValues({B::Text("a"), B::Text("b")}, NrbfBytes().String(3, "x").String(3, "y").End()),
         "object id 3 is defined twice"},
        {"object past the first ids defined twice",
         withValues({B::Text("a"), B::Text("b")}, NrbfBytes().String(70, "x").String(70, "y").End()),
         "object id 70 is defined twice"},
        {"object of a large id defined twice",
         withValues({B::Text("a"), B::Text("b")}, NrbfBytes().String(100000, "x").String(100000, "y").End()),
         "object id 100000 is defined twice"},
        {"library defined twice", NrbfBytes().Header().Library().Library().data, "library id 2 is defined twice"},
        {"unknown library", NrbfBytes().Header().Class(1, "Sample", {}, 7).End().data,
         "class Sample names library 7, which is not defined before it"},
        {"unknown metadata", NrbfBytes().Header().Library().U8(1).I32(1).I32(42).End().data,
         "reuses the class of object 42, which declared none before it"},
        {"trailing bytes", NrbfBytes(Sample()).U8(0).U8(0).data, "2 bytes follow the end of the message"},
        {"BinaryArray", NrbfBytes().Header().U8(7).data, "record kind 7 (BinaryArray) is not expected here"},
        {"ClassWithMembers", NrbfBytes().Header().U8(3).data, "record kind 3 (ClassWithMembers) is not expected"},
        {"SystemClassWithMembers", NrbfBytes().Header().U8(2).data, "record kind 2 (SystemClassWithMembers)"},
        {"MemberPrimitiveTyped", NrbfBytes().Header().U8(8).data, "record kind 8 (MemberPrimitiveTyped)"},
        {"ArraySingleObject", NrbfBytes().Header().U8(16).data, "record kind 16 (ArraySingleObject)"},
        {"MethodCall", NrbfBytes().Header().U8(21).data, "record kind 21 (MethodCall)"},
        {"top-level string", NrbfBytes().Header().String(1, "x").End().data, "record kind 6 (BinaryObjectString)"},
        {"unknown kind", NrbfBytes().Header().U8(0xEE).data, "record kind 238 (unknown)"},
        {"Object member", oneMember(2, {}), "has member type 2 (Object), which save records do not use"},
        {"class member", oneMember(4, {}), "is of a class type"},
        {"object array member", oneMember(5, {}), "member type 5 (ObjectArray)"},
        {"string array member", oneMember(6, {}), "member type 6 (StringArray)"},
        {"unknown member type", oneMember(9, {}), "unknown member type 9"},
        {"Decimal member", oneMember(0, {5}), "has primitive type 5 (Decimal), which save records do not use"},
        {"byte array member", oneMember(7, {2}), "is an array of 2 (Byte)"},
        {"dictionary member",
         oneMember(3, NrbfBytes().Str("System.Collections.Generic.Dictionary`2[[System.String],[System.Int32]]").data),
         "only List<String> is supported"},
        {"repeated member name", NrbfBytes().Header().Library().Class(1, "Sample", {B::Int("a"), B::Int("a")}).data,
         "class Sample has member 'a' twice"},
        {"repeated name in a wide class", NrbfBytes().Header().Library().Class(1, "Sample", wide).data,
         "class Sample has member 'm10' twice"},
        {"empty class name", NrbfBytes().Header().Library().Class(1, "", {}).data, "a class has an empty name"},
        {"list with another member",
         NrbfBytes()
             .Header()
             .U8(4)
             .I32(1)
             .Str(NrbfBytes::ListName)
             .I32(3)
             .Str("_items")
             .Str("_size")
             .Str("_extra")
             .U8(6)
             .U8(0)
             .U8(0)
             .U8(8)
             .U8(8)
             .data,
         "List<String> has an unexpected member '_extra'"},
        {"Boolean of 2", withValues({B::Flag("on")}, NrbfBytes().U8(2).End()),
         "a Boolean is 2, not 0 or 1, in member 'on' of Sample"},
        {"list longer than its array",
         withValues({B::List("tags")}, NrbfBytes(list).ListObject(3, 4, 5).StringArray(4, 3).U8(13).U8(3).End()),
         "has 5 items in an array of 3"},
        {"null inside a list",
         withValues({B::List("tags")},
                    NrbfBytes(list).ListObject(3, 4, 2).StringArray(4, 2).Null().String(5, "x").End()),
         "holds null at index 0"},
        {"list without items", withValues({B::List("tags")}, NrbfBytes(list).ListObject(3, 4, 0).End()),
         "which the file does not define"},
        {"text refers to an array", withValues({B::Text("name")}, NrbfBytes().Ref(3).FloatArray(3, {1}).End()),
         "refers to object 3, which is not a string"},
        {"floats refer to a text",
         withValues({B::Text("name"), B::Floats("at")}, NrbfBytes().String(3, "x").Ref(3).End()),
         "refers to object 3, which is not a Single[]"},
        {"list refers to a text",
         withValues({B::Text("name"), B::List("tags")}, NrbfBytes().String(3, "x").Ref(3).End()),
         "refers to object 3, which is not a List<String>"},
        {"inline text for a list", withValues({B::List("tags")}, NrbfBytes().String(3, "x").End()),
         "found record kind 6 (BinaryObjectString) where a reference or null belongs, in member 'tags' of Sample"},
        {"null run for a member", withValues({B::Text("name")}, NrbfBytes().U8(13).U8(1).End()),
         "found record kind 13 (ObjectNullMultiple256) where a reference or null belongs, in member 'name'"},
        {"array of Decimal", NrbfBytes().Header().Library().U8(15).I32(3).I32(1).U8(5).data,
         "arrays of 5 (Decimal) are not supported"},
    };
}

TEST(NrbfReaderRejects, EachBadInputWithOneClearMessage) {
    // The checks in this loop are not fatal, so one run reports every row that fails.
    for (const BadInput& input : BadInputs()) {
        NrbfRecordResult read = NrbfReader::Read(input.bytes);
        EXPECT_FALSE(read.Ok()) << input.name;
        // Looks for the expected part anywhere in the message and prints the real one on a
        // mismatch.
        EXPECT_NE(read.Error.find(input.error), std::string::npos) << input.name << "\n  got: " << read.Error;
        // A failed read must not hand out members it had decoded before the error.
        EXPECT_TRUE(read.Record.Members.empty()) << input.name;
    }
}

TEST(NrbfReaderRejects, LimitsAreTheCallers) {
    NrbfLimits tight;
    // The library name is the first text in the file and is longer than three bytes, so the limit
    // is hit there.
    tight.MaxStringBytes = 3;
    NrbfRecordResult read = NrbfReader::Read(Sample().data, tight);
    EXPECT_NE(read.Error.find("longer than the limit of 3"), std::string::npos) << read.Error;

    NrbfLimits small;
    // The header record alone takes 17 bytes, so any complete file is over this limit.
    small.MaxInputBytes = 10;
    read = NrbfReader::Read(Sample().data, small);
    EXPECT_NE(read.Error.find("more than the limit of 10"), std::string::npos) << read.Error;
}

TEST(NrbfReaderRejects, OneListReferredToFromEveryMemberCannotBlowUpTheRecord) {
    std::vector<NrbfBytes::Member> members;
    // The long list class name is repeated in the info of each member, which makes up most of the
    // file's size.
    for (int i = 0; i < 2000; ++i) members.push_back(B::List(std::string("m").append(std::to_string(i))));
    NrbfBytes bytes = SampleClass(members);
    // Every member refers to the same list, object 3. A reference takes 5 bytes in the file but
    // stands for a full copy of 1000 texts in the decoded record.
    for (int i = 0; i < 2000; ++i) bytes.Ref(3);
    bytes.ListObject(3, 4, 1000).StringArray(4, 1000);
    // Object ids 5 to 1004, following list 3 and array 4. A text takes 26 bytes here: the kind, a
    // 4-byte id, a length byte and 20 letters.
    for (int i = 0; i < 1000; ++i) bytes.String(5 + i, std::string(20, 'x'));
    bytes.End();
    // Guards the point of the test: the input must stay small for the refusal to be about decoded
    // size, not file size.
    ASSERT_LT(bytes.data.size(), 400'000u);

    // About a hundred megabytes once every member has its own copy.
    NrbfRecordResult read = NrbfReader::Read(bytes.data);
    EXPECT_NE(read.Error.find("larger than the limit on decoded bytes"), std::string::npos) << read.Error;

    NrbfLimits tight;
    tight.MaxDecodedBytes = 1 << 20;
    read = NrbfReader::Read(bytes.data, tight);
    // Twenty copies, m0 to m19, fit into 1048576 bytes and the next one does not. A copy is thus
    // charged at around 50,000 bytes, more than the 20,000 of its letters, so the limit counts
    // more than the text itself.
    EXPECT_NE(read.Error.find("member 'm20' of Sample makes the record larger"), std::string::npos) << read.Error;
}

TEST(NrbfReaderRejects, EveryTruncationOfEveryFixture) {
    for (const std::string& name : SaveFixtures::Names()) {
        std::vector<std::uint8_t> bytes = SaveFixtures::ReadBytes(SaveFixtures::Dir() + "/" + name + ".data");
        ASSERT_FALSE(bytes.empty()) << name;
        // Every length short of the full file is tried, so a cut falls inside each record and also
        // exactly between records. A cut between records must fail too, because the end record is
        // then absent.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            // A view of the first bytes, so no copy is made for each length; the vector must stay
            // alive and unchanged meanwhile.
            std::span<const std::uint8_t> prefix(bytes.data(), length);
            NrbfRecordResult read = NrbfReader::Read(prefix);
            // Fatal, as thousands of cuts would otherwise repeat the same failure.
            ASSERT_FALSE(read.Ok()) << name << " cut at " << length;
            // Length 0 is reported as an empty file, not as one that ends early.
            const char* expected = length == 0 ? "the file is empty" : "the data ends inside";
            ASSERT_NE(read.Error.find(expected), std::string::npos)
                << name << " cut at " << length << ": " << read.Error;
        }
    }
}

TEST(NrbfReaderRejects, SeededRandomBytesNeverCrash) {
    std::mt19937 random(1106);
    for (int round = 0; round < 3000; ++round) {
        // Sizes run from 0 to 299, so empty input is among those that can be drawn.
        std::vector<std::uint8_t> bytes(random() % 300);
        for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
        // The header is one kind byte and four 32-bit numbers, 17 bytes in all. Larger inputs in
        // even rounds get a valid one, while odd rounds test the header check itself.
        if (round % 2 == 0 && bytes.size() > 17) {
            // Past the header, so the record parsers get exercised too.
            NrbfBytes header = NrbfBytes().Header();
            // Overwrites the first 17 bytes in place; the size test above ensures that they exist.
            std::copy(header.data.begin(), header.data.end(), bytes.begin());
        }
        NrbfRecordResult read = NrbfReader::Read(bytes);
        // Not a rule for random bytes in general, but with a fixed seed the inputs are the same on
        // every run.
        EXPECT_FALSE(read.Ok()) << "round " << round;
        EXPECT_FALSE(read.Error.empty());
    }
}

TEST(NrbfReaderRejects, SeededMutationsOfFixturesFailCleanlyOrStillDecode) {
    std::mt19937 random(2024);
    for (const std::string& name : SaveFixtures::Names()) {
        const std::vector<std::uint8_t> original = SaveFixtures::ReadBytes(SaveFixtures::Dir() + "/" + name + ".data");
        // An empty file would make the remainder by bytes.size() below a division by zero.
        ASSERT_FALSE(original.empty()) << name;
        for (int round = 0; round < 400; ++round) {
            std::vector<std::uint8_t> bytes = original;
            // Replaces one to four bytes. The same position may be drawn twice, and a new byte may
            // equal the old one, so a round can leave the file as it was.
            for (unsigned flips = 1 + random() % 4; flips > 0; --flips)
                bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
            NrbfRecordResult read = NrbfReader::Read(bytes);
            // Either outcome is accepted, since a changed digit or letter can still form a valid
            // file. What must hold is that success and an empty error text go together.
            EXPECT_EQ(read.Ok(), read.Error.empty());
        }
    }
}

} // namespace
