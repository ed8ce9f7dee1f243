/*
 * Converts single field values to and from members of the binary record model, one Put and one
 * Take overload for each field kind. View visits a record's fields and lets the member's C++ type
 * choose the Put; FromNrbf finds each member by name and chooses the Take the same way. Texts,
 * lists and positions are lent by Put as views into the record, while Take copies them out. A Take
 * that returns false has set the error, and FromNrbf then stops with the caller's record
 * untouched, because it fills a local one first.
 */
#include "core/saves/SaveRecordCodec.h"

#include <type_traits>

namespace {
// Compares the type declared for the member, not its value, so a null text or list of the right
// declared type still passes.
bool Expect(const engine::NrbfReadMember& member, engine::NrbfType type, std::string& error) {
    if (member.Type == type) return true;
    error = "field '" + std::string(member.Name) + "' is " + engine::ToString(member.Type) + ", not " +
            engine::ToString(type);
    return false;
}

// A member of a plain type whose value is missing (null) or of another type.
template <class T> bool Plain(const engine::NrbfReadMember& member, engine::NrbfType type, T& out, std::string& error) {
    if (!Expect(member, type, error)) return false;
    // get_if matches only the exact alternative, so an int is looked up as std::int32_t, the type
    // Put stores it as. A null value passes the type check above and is caught here by the null
    // pointer.
    const auto* value = std::get_if<std::conditional_t<std::is_same_v<T, int>, std::int32_t, T>>(&member.Value);
    if (!value) {
        error = "field '" + std::string(member.Name) + "' holds no " + engine::ToString(member.Type) + " value";
        return false;
    }
    out = *value;
    return true;
}

std::string PositionFault(std::string_view name, const std::string& holds) {
    return "position '" + std::string(name) + "' holds " + holds + ", not 3 floats";
}
} // namespace

engine::NrbfMemberView SaveRecordCodec::Put(const char* name, int value) {
    return {name, engine::NrbfType::Int32, std::int32_t{value}};
}

engine::NrbfMemberView SaveRecordCodec::Put(const char* name, float value) {
    return {name, engine::NrbfType::Single, value};
}

engine::NrbfMemberView SaveRecordCodec::Put(const char* name, bool value) {
    return {name, engine::NrbfType::Boolean, value};
}

engine::NrbfMemberView SaveRecordCodec::Put(const char* name, const SaveText& value) {
    if (value) return {name, engine::NrbfType::String, std::string_view(*value)};
    // A missing text keeps the String type, so reading it back passes Expect and gives an empty
    // optional, not an error.
    return {name, engine::NrbfType::String, engine::NrbfNull{}};
}

engine::NrbfMemberView SaveRecordCodec::Put(const char* name, const SaveList& value) {
    return {name, engine::NrbfType::StringList, std::span<const std::string>(value)};
}

engine::NrbfMemberView SaveRecordCodec::Put(const char* name, const SavePosition& value) {
    return {name, engine::NrbfType::SingleArray, std::span<const float>(value)};
}

bool SaveRecordCodec::Take(const engine::NrbfReadView&, ReadMember& member, int& out, std::string& error) {
    return Plain(member, TypeOf(&out), out, error);
}

bool SaveRecordCodec::Take(const engine::NrbfReadView&, ReadMember& member, float& out, std::string& error) {
    return Plain(member, TypeOf(&out), out, error);
}

bool SaveRecordCodec::Take(const engine::NrbfReadView&, ReadMember& member, bool& out, std::string& error) {
    return Plain(member, TypeOf(&out), out, error);
}

bool SaveRecordCodec::Take(const engine::NrbfReadView&, ReadMember& member, SaveText& out, std::string& error) {
    if (!Expect(member, engine::NrbfType::String, error)) return false;
    if (const auto* text = std::get_if<std::string_view>(&member.Value)) {
        // Copies the characters, so the record does not depend on the model's view once it is
        // read.
        out.emplace(*text);
    } else {
        out.reset();
    }
    return true;
}

// A list left null by an unlinked bridge field reads as empty, so no reader meets a missing list.
bool SaveRecordCodec::Take(const engine::NrbfReadView& model, ReadMember& member, SaveList& out, std::string& error) {
    if (!Expect(member, engine::NrbfType::StringList, error)) return false;
    // Cleared first, so that a null value leaves an empty list and not the entries held before.
    out.clear();
    if (const auto* list = std::get_if<engine::NrbfListView>(&member.Value)) {
        std::span<const std::string_view> items = model.Items(*list);
        out.assign(items.begin(), items.end());
    }
    return true;
}

bool SaveRecordCodec::Take(const engine::NrbfReadView&, ReadMember& member, SavePosition& out, std::string& error) {
    if (!Expect(member, engine::NrbfType::SingleArray, error)) return false;
    const auto* values = std::get_if<engine::NrbfArrayObject>(&member.Value);
    // Null and a wrong count both fail: two values give "holds 2 floats, not 3 floats". Past this
    // check every index in the copy loop is within the array.
    if (!values || values->Count != out.size()) {
        error = PositionFault(member.Name, values ? std::to_string(values->Count) + " floats" : std::string("null"));
        return false;
    }
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = values->Single(i);
    return true;
}
