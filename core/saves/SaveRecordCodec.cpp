#include "core/saves/SaveRecordCodec.h"

#include <type_traits>

namespace {
bool Expect(const engine::NrbfMember& member, engine::NrbfType type, std::string& error) {
    if (member.Type == type) return true;
    error = "field '" + member.Name + "' is " + engine::ToString(member.Type) + ", not " + engine::ToString(type);
    return false;
}

// A member of a plain type whose value is missing (null) or of another type, as a hand-made model
// could hold.
template <class T> bool Plain(const engine::NrbfMember& member, T& out, std::string& error) {
    const auto* value = std::get_if<std::conditional_t<std::is_same_v<T, int>, std::int32_t, T>>(&member.Value);
    if (!value) {
        error = "field '" + member.Name + "' holds no " + engine::ToString(member.Type) + " value";
        return false;
    }
    out = *value;
    return true;
}
} // namespace

void SaveRecordCodec::Put(engine::NrbfRecord& model, const char* name, int value) {
    model.Add(name, engine::NrbfType::Int32, std::int32_t{value});
}

void SaveRecordCodec::Put(engine::NrbfRecord& model, const char* name, float value) {
    model.Add(name, engine::NrbfType::Single, value);
}

void SaveRecordCodec::Put(engine::NrbfRecord& model, const char* name, bool value) {
    model.Add(name, engine::NrbfType::Boolean, value);
}

void SaveRecordCodec::Put(engine::NrbfRecord& model, const char* name, const SaveText& value) {
    if (value) {
        model.Add(name, engine::NrbfType::String, *value);
    } else {
        model.Add(name, engine::NrbfType::String, engine::NrbfNull{});
    }
}

void SaveRecordCodec::Put(engine::NrbfRecord& model, const char* name, const SaveList& value) {
    model.Add(name, engine::NrbfType::StringList, value);
}

void SaveRecordCodec::Put(engine::NrbfRecord& model, const char* name, const SavePosition& value) {
    model.Add(name, engine::NrbfType::SingleArray, std::vector<float>(value.begin(), value.end()));
}

bool SaveRecordCodec::Take(engine::NrbfMember& member, int& out, std::string& error) {
    return Expect(member, engine::NrbfType::Int32, error) && Plain(member, out, error);
}

bool SaveRecordCodec::Take(engine::NrbfMember& member, float& out, std::string& error) {
    return Expect(member, engine::NrbfType::Single, error) && Plain(member, out, error);
}

bool SaveRecordCodec::Take(engine::NrbfMember& member, bool& out, std::string& error) {
    return Expect(member, engine::NrbfType::Boolean, error) && Plain(member, out, error);
}

engine::NrbfMember* SaveRecordCodec::Member(engine::NrbfRecord& model, std::size_t place, const char* name) {
    if (place < model.Members.size() && model.Members[place].Name == name) return &model.Members[place];
    for (engine::NrbfMember& member : model.Members)
        if (member.Name == name) return &member;
    return nullptr;
}

bool SaveRecordCodec::Take(engine::NrbfMember& member, SaveText& out, std::string& error) {
    if (!Expect(member, engine::NrbfType::String, error)) return false;
    if (auto* text = std::get_if<std::string>(&member.Value)) {
        out = std::move(*text);
    } else {
        out.reset();
    }
    return true;
}

// A list left null by an unlinked bridge field reads as empty, so no reader meets a missing list.
bool SaveRecordCodec::Take(engine::NrbfMember& member, SaveList& out, std::string& error) {
    if (!Expect(member, engine::NrbfType::StringList, error)) return false;
    if (auto* list = std::get_if<std::vector<std::string>>(&member.Value)) {
        out = std::move(*list);
    } else {
        out.clear();
    }
    return true;
}

bool SaveRecordCodec::Take(engine::NrbfMember& member, SavePosition& out, std::string& error) {
    if (!Expect(member, engine::NrbfType::SingleArray, error)) return false;
    const auto* values = std::get_if<std::vector<float>>(&member.Value);
    if (!values || values->size() != out.size()) {
        error = "position '" + member.Name + "' holds " +
                (values ? std::to_string(values->size()) + " floats" : std::string("null")) + ", not 3 floats";
        return false;
    }
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = (*values)[i];
    return true;
}
