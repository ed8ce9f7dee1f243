#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The numbers and names of the binary object-graph format that the reader and the writer share.
namespace NrbfFormat {

enum class RecordKind : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class Primitive : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

const char* RecordKindName(std::uint8_t kind);
const char* BinaryTypeName(std::uint8_t type);
const char* PrimitiveName(std::uint8_t type);

// The assembly the writer names for the record classes; reading accepts any.
inline constexpr std::string_view RecordLibraryName =
    "GameRecords, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// List<string> as the runtime names it. Reading accepts any assembly for System.String.
inline constexpr std::string_view StringListClassName =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
inline constexpr std::string_view StringListPrefix = "System.Collections.Generic.List`1[[System.String,";
inline constexpr std::string_view StringListSuffix = "]]";

bool IsStringListClass(std::string_view className);

// Strings are stored as UTF-8; the runtime would replace broken sequences, so both sides refuse them instead.
bool IsValidUtf8(std::string_view text);

} // namespace NrbfFormat
} // namespace engine
