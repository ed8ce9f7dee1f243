#pragma once

#include "core/saves/SaveField.h"
#include "engine/serialization/NrbfLimits.h"
#include "engine/serialization/NrbfReadView.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfRecord.h"
#include "engine/serialization/NrbfRecordView.h"
#include "engine/serialization/NrbfResult.h"
#include "engine/serialization/NrbfWriter.h"

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

// Turns a save record into the binary format's record model and back, field by field through the
// record's Fields() table: the names and order it lists, with each kind's one type in the file.
struct SaveRecordCodec {
    // The record as the format's model, referring to the record's own names and fields: it must not
    // outlive the record.
    template <class R> static engine::NrbfRecordView View(const R& record);
    // The record's bytes in the file, straight from its fields.
    template <class R> static engine::NrbfBytesResult Encode(const R& record);
    template <class R> static engine::NrbfRecord ToNrbf(const R& record) { return View(record).Copy(); }

    // Fails, saying why, when the model holds another class, lacks a field, holds it with another
    // type, or holds a position that is not three floats. Fields the record does not know are
    // ignored; a null list reads as an empty one.
    template <class R> static bool FromNrbf(const engine::NrbfReadView& model, R& out, std::string& error);
    // The record from its bytes in the file: the reader's checks, then FromNrbf's.
    template <class R>
    static bool Decode(std::span<const std::uint8_t> bytes, R& out, std::string& error,
                       const engine::NrbfLimits& limits = {}) {
        engine::NrbfReadView model;
        error = engine::NrbfReader::ReadView(bytes, model, limits);
        return error.empty() && FromNrbf(model, out, error);
    }

    template <class R> static engine::NrbfClassLayout Layout();

private:
    static engine::NrbfMemberView Put(const char* name, int value);
    static engine::NrbfMemberView Put(const char* name, float value);
    static engine::NrbfMemberView Put(const char* name, bool value);
    static engine::NrbfMemberView Put(const char* name, const SaveText& value);
    static engine::NrbfMemberView Put(const char* name, const SaveList& value);
    static engine::NrbfMemberView Put(const char* name, const SavePosition& value);

    using ReadMember = const engine::NrbfReadMember;
    static bool Take(const engine::NrbfReadView&, ReadMember& member, int& out, std::string& error);
    static bool Take(const engine::NrbfReadView&, ReadMember& member, float& out, std::string& error);
    static bool Take(const engine::NrbfReadView&, ReadMember& member, bool& out, std::string& error);
    static bool Take(const engine::NrbfReadView&, ReadMember& member, SaveText& out, std::string& error);
    static bool Take(const engine::NrbfReadView& model, ReadMember& member, SaveList& out, std::string& error);
    static bool Take(const engine::NrbfReadView&, ReadMember& member, SavePosition& out, std::string& error);

    // The member of that name: where the record lists it, as in every file written from the
    // record, else wherever it is.
    static ReadMember* Member(const engine::NrbfReadView& model, std::size_t place, const char* name) {
        if (place < model.Members.size() && model.Members[place].Name == name) return &model.Members[place];
        for (ReadMember& member : model.Members)
            if (member.Name == name) return &member;
        return nullptr;
    }

    static engine::NrbfType TypeOf(int*) { return engine::NrbfType::Int32; }
    static engine::NrbfType TypeOf(float*) { return engine::NrbfType::Single; }
    static engine::NrbfType TypeOf(bool*) { return engine::NrbfType::Boolean; }
    static engine::NrbfType TypeOf(SaveText*) { return engine::NrbfType::String; }
    static engine::NrbfType TypeOf(SaveList*) { return engine::NrbfType::StringList; }
    static engine::NrbfType TypeOf(SavePosition*) { return engine::NrbfType::SingleArray; }
};

template <class R> engine::NrbfRecordView SaveRecordCodec::View(const R& record) {
    engine::NrbfRecordView model;
    model.ClassName = R::kClassName;
    model.Members.reserve(R::Fields().size());
    for (const SaveField<R>& field : R::Fields()) {
        std::visit([&](auto member) { model.Members.push_back(Put(field.name, record.*member)); }, field.member);
    }
    return model;
}

template <class R> engine::NrbfBytesResult SaveRecordCodec::Encode(const R& record) {
    return engine::NrbfWriter::Write(View(record));
}

template <class R> bool SaveRecordCodec::FromNrbf(const engine::NrbfReadView& model, R& out, std::string& error) {
    if (model.ClassName != R::kClassName) {
        error = "it holds a " + std::string(model.ClassName) + ", not a " + R::kClassName;
        return false;
    }
    R record;
    const std::vector<SaveField<R>>& fields = R::Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const SaveField<R>& field = fields[i];
        ReadMember* member = Member(model, i, field.name);
        if (!member) {
            error = std::string(R::kClassName) + " has no field '" + field.name + "'";
            return false;
        }
        bool ok = std::visit([&](auto pointer) { return Take(model, *member, record.*pointer, error); }, field.member);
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
