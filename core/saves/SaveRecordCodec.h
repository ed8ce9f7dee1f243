#pragma once

#include "core/saves/SaveField.h"
#include "engine/serialization/NrbfRecord.h"

#include <string>
#include <type_traits>

// Turns a save record into the binary format's record model and back, field by field through the
// record's Fields() table: the names and order it lists, with each kind's one type in the file.
struct SaveRecordCodec {
    template <class R> static engine::NrbfRecord ToNrbf(const R& record);

    // Fails, saying why, when the model holds another class, lacks a field, holds it with another
    // type, or holds a position that is not three floats. Fields the record does not know are
    // ignored; a null list reads as an empty one. A model passed as an rvalue gives up its texts
    // and lists to the record instead of copying them.
    template <class R> static bool FromNrbf(engine::NrbfRecord&& model, R& out, std::string& error);
    template <class R> static bool FromNrbf(const engine::NrbfRecord& model, R& out, std::string& error) {
        engine::NrbfRecord copy = model;
        return FromNrbf(std::move(copy), out, error);
    }

    template <class R> static engine::NrbfClassLayout Layout();

private:
    static void Put(engine::NrbfRecord& model, const char* name, int value);
    static void Put(engine::NrbfRecord& model, const char* name, float value);
    static void Put(engine::NrbfRecord& model, const char* name, bool value);
    static void Put(engine::NrbfRecord& model, const char* name, const SaveText& value);
    static void Put(engine::NrbfRecord& model, const char* name, const SaveList& value);
    static void Put(engine::NrbfRecord& model, const char* name, const SavePosition& value);

    static bool Take(engine::NrbfMember& member, int& out, std::string& error);
    static bool Take(engine::NrbfMember& member, float& out, std::string& error);
    static bool Take(engine::NrbfMember& member, bool& out, std::string& error);
    static bool Take(engine::NrbfMember& member, SaveText& out, std::string& error);
    static bool Take(engine::NrbfMember& member, SaveList& out, std::string& error);
    static bool Take(engine::NrbfMember& member, SavePosition& out, std::string& error);

    // The member of that name: where the record lists it, as in every file written from the
    // record, else wherever it is.
    static engine::NrbfMember* Member(engine::NrbfRecord& model, std::size_t place, const char* name);

    static engine::NrbfType TypeOf(int*) { return engine::NrbfType::Int32; }
    static engine::NrbfType TypeOf(float*) { return engine::NrbfType::Single; }
    static engine::NrbfType TypeOf(bool*) { return engine::NrbfType::Boolean; }
    static engine::NrbfType TypeOf(SaveText*) { return engine::NrbfType::String; }
    static engine::NrbfType TypeOf(SaveList*) { return engine::NrbfType::StringList; }
    static engine::NrbfType TypeOf(SavePosition*) { return engine::NrbfType::SingleArray; }
};

template <class R> engine::NrbfRecord SaveRecordCodec::ToNrbf(const R& record) {
    engine::NrbfRecord model;
    model.ClassName = R::kClassName;
    model.Members.reserve(R::Fields().size());
    for (const SaveField<R>& field : R::Fields()) {
        std::visit([&](auto member) { Put(model, field.name, record.*member); }, field.member);
    }
    return model;
}

template <class R> bool SaveRecordCodec::FromNrbf(engine::NrbfRecord&& model, R& out, std::string& error) {
    if (model.ClassName != R::kClassName) {
        error = "it holds a " + model.ClassName + ", not a " + R::kClassName;
        return false;
    }
    R record;
    const std::vector<SaveField<R>>& fields = R::Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const SaveField<R>& field = fields[i];
        engine::NrbfMember* member = Member(model, i, field.name);
        if (!member) {
            error = std::string(R::kClassName) + " has no field '" + field.name + "'";
            return false;
        }
        bool ok = std::visit([&](auto pointer) { return Take(*member, record.*pointer, error); }, field.member);
        if (!ok) return false;
    }
    out = std::move(record);
    return true;
}

template <class R> engine::NrbfClassLayout SaveRecordCodec::Layout() {
    engine::NrbfClassLayout layout;
    layout.ClassName = R::kClassName;
    for (const SaveField<R>& field : R::Fields()) {
        engine::NrbfType type = std::visit(
            [](auto member) {
                using Value = std::remove_reference_t<decltype(std::declval<R&>().*member)>;
                return TypeOf(static_cast<Value*>(nullptr));
            },
            field.member);
        layout.Members.push_back({field.name, type});
    }
    return layout;
}
