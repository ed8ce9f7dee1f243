/*
 * Builds byte sequences in the .NET binary serialization format, so tests can describe both valid
 * and deliberately broken files. The calls append to one shared vector, data, and return the
 * builder, so the order of a chain is the order of the bytes. Small writers for bytes, integers
 * and length-prefixed text form the base, and the record writers are chains of them. Nothing
 * checks that a chain is well formed: ids, counts and the closing record are up to the caller.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Builds small files of the binary format by hand, record by record, for the reader's tests.
class NrbfBytes {
public:
    struct Member {
        std::string name;
        // The format's member type byte; info holds the extra bytes that some types need, such as
        // the primitive type of a number, and is empty for plain text.
        std::uint8_t type;
        std::vector<std::uint8_t> info;
    };

    static constexpr std::string_view ListName =
        "System.Collections.Generic.List`1[[System.String, System.Private.CoreLib, Version=4.0.0.0]]";

    static Member Int(std::string name) { return {std::move(name), 0, {8}}; }
    static Member Flag(std::string name) { return {std::move(name), 0, {1}}; }
    static Member Text(std::string name) { return {std::move(name), 1, {}}; }
    static Member Floats(std::string name) { return {std::move(name), 7, {11}}; }
    // A system class member carries its class name as extra info, so a throwaway builder encodes
    // the length-prefixed name.
    static Member List(std::string name) { return {std::move(name), 3, NrbfBytes().Str(ListName).data}; }

    NrbfBytes& U8(unsigned value) {
        data.push_back(static_cast<std::uint8_t>(value));
        return *this;
    }
    NrbfBytes& I32(std::int32_t value) {
        // Lowest byte first: 300 is written as 2C 01 00 00, and -1 as four FF bytes because the
        // cast keeps the bit pattern.
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint32_t>(value) >> (8 * i) & 0xFFu);
        return *this;
    }
    NrbfBytes& F32(float value) { return I32(std::bit_cast<std::int32_t>(value)); }
    NrbfBytes& Raw(std::string_view bytes) {
        data.insert(data.end(), bytes.begin(), bytes.end());
        return *this;
    }
    NrbfBytes& Str(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        // Seven bits go in each byte, low bits first, with the top bit set while more follow. A
        // length of 200 becomes C8 01; lengths below 128 skip the loop.
        for (; length >= 0x80; length >>= 7) U8((length & 0x7F) | 0x80);
        U8(length);
        return Raw(text);
    }

    NrbfBytes& Header(std::int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    NrbfBytes& Library(std::int32_t id = 2) { return U8(12).I32(id).Str("SomeGame, Version=1.2.3.4"); }
    NrbfBytes& End() { return U8(11); }

    // A ClassWithMembersAndTypes record up to its member values.
    NrbfBytes& Class(std::int32_t id, std::string_view name, const std::vector<Member>& members,
                     std::int32_t library = 2) {
        U8(5).I32(id).Str(name).I32(static_cast<std::int32_t>(members.size()));
        // The loops must stay separate, since the format stores the names together, then the type
        // bytes, then the extra info. For an Int and a Text the type bytes are 0 1 and the info is
        // the single byte 8.
        for (const Member& member : members) Str(member.name);
        for (const Member& member : members) U8(member.type);
        for (const Member& member : members) data.insert(data.end(), member.info.begin(), member.info.end());
        return I32(library);
    }
    NrbfBytes& String(std::int32_t id, std::string_view text) { return U8(6).I32(id).Str(text); }
    NrbfBytes& Ref(std::int32_t id) { return U8(9).I32(id); }
    NrbfBytes& Null() { return U8(10); }

    // A List<string> object: the full layout the first time, then ClassWithId against the first list's id.
    NrbfBytes& ListObject(std::int32_t id, std::int32_t items, std::int32_t size, std::int32_t firstList = 0) {
        if (firstList == 0) {
            U8(4).I32(id).Str(ListName).I32(3).Str("_items").Str("_size").Str("_version");
            U8(6).U8(0).U8(0).U8(8).U8(8);
        } else {
            U8(1).I32(id).I32(firstList);
        }
        return Ref(items).I32(size).I32(0);
    }
    // Writes only the id and length; the caller must append records that fill the array, unlike
    // FloatArray, which writes its values too.
    NrbfBytes& StringArray(std::int32_t id, std::int32_t length) { return U8(17).I32(id).I32(length); }
    NrbfBytes& FloatArray(std::int32_t id, const std::vector<float>& values) {
        U8(15).I32(id).I32(static_cast<std::int32_t>(values.size())).U8(11);
        for (float value : values) F32(value);
        return *this;
    }

    std::vector<std::uint8_t> data;
};
