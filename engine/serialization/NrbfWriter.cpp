/*
 * Encodes a record in the .NET binary serialization format, numbering and ordering its objects as
 * the .NET writer does. Write first lets CheckWritable refuse what the limits rule out and
 * estimate the sizes, then runs an Encoder once. The encoder writes the header, the library, the
 * class description and the member values; lists and arrays appear there as references, and their
 * own records follow from a queue. ObjectIds hands out the numbers, so the order of its lookups is
 * part of the output: moving, adding or skipping one changes the ids that follow.
 */
#include "engine/serialization/NrbfWriter.h"

#include "engine/serialization/NrbfFormat.h"
#include "engine/serialization/NrbfLimits.h"
#include "engine/serialization/NrbfRecordView.h"

#include <bit>
#include <exception>
#include <unordered_map>

namespace engine {
namespace {

using NrbfFormat::BinaryType;
using NrbfFormat::Primitive;
using NrbfFormat::RecordKind;

class Output {
public:
    std::vector<std::uint8_t> Bytes;

    void Byte(std::uint8_t value) { Bytes.push_back(value); }
    void Kind(RecordKind kind) { Byte(static_cast<std::uint8_t>(kind)); }
    // The cast to unsigned keeps the bits, so -1 becomes four bytes of FF.
    void Int32(std::int32_t value) { Little(static_cast<std::uint32_t>(value), 4); }
    void Int64(std::int64_t value) { Little(static_cast<std::uint64_t>(value), 8); }
    // The bits are copied rather than converted, so negative zero and NaN keep their exact
    // pattern.
    void Single(float value) { Little(std::bit_cast<std::uint32_t>(value), 4); }
    void Double(double value) { Little(std::bit_cast<std::uint64_t>(value), 8); }
    // The length counts bytes, not characters, and goes first in groups of seven bits, lowest
    // group first, with the top bit set while more follow. A length of 300 gives AC 02: the low
    // seven bits are 2C, with the top bit AC, and 300 >> 7 is 2.
    void String(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        while (length >= 0x80) {
            Byte(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        Byte(static_cast<std::uint8_t>(length));
        Bytes.insert(Bytes.end(), text.begin(), text.end());
    }

private:
    void Little(std::uint64_t value, int count) {
        // The lowest byte goes first whatever the machine's own order: 258 in four bytes is 02 01
        // 00 00.
        for (int i = 0; i < count; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }
};

// What makes two values one object to the .NET writer: equal texts, one list or array per member, the one
// empty array of all empty lists.
struct ObjectKey {
    // Fields that a kind does not use must keep their defaults, since equality and hash take in
    // all three. The text is borrowed from the record, so a key is valid only while the record is.
    enum class What : std::uint8_t { Root, Library, Text, List, Items, EmptyItems, Array } what;
    std::string_view text;  // of a Text
    std::size_t member = 0; // of a List, Items or Array

    friend bool operator==(const ObjectKey& a, const ObjectKey& b) {
        return a.what == b.what && a.member == b.member && a.text == b.text;
    }
    std::size_t Hash() const {
        std::size_t hash = std::hash<std::string_view>{}(text);
        // The shift leaves the low four bits to the kind, which has values 0 to 6, so the list of
        // member 1 (16 + 3) and its items (16 + 4) give different numbers.
        return hash ^ ((member << 4) + static_cast<std::size_t>(what)) * 0x9E3779B97F4A7C15ull;
    }
};

// The .NET writer's id counter, gaps included: it advances on every lookup except one of the object looked up
// just before, so a text met again after something else still uses up an id. The ids live in an open-address
// table sized once for every lookup a record can make, so numbering its objects allocates once.
class ObjectIds {
public:
    explicit ObjectIds(std::size_t lookups) {
        // The size stays a power of two because lookups use size - 1 as a bit mask. 20 lookups
        // need at least 40 slots and get 64. At most half the slots fill up, so a probe always
        // meets an empty one and ends.
        std::size_t size = 16;
        while (size < 2 * lookups) size *= 2;
        _slots.resize(size);
    }

    // Returns the object's id and whether this lookup created it. If the root has 1 and the
    // library 2, the texts a, b, a get 3, 4 and 3 again, but the last lookup uses up 5, so the
    // next new object gets 6. Two lookups of a in a row use up one id.
    std::pair<std::int32_t, bool> Get(const ObjectKey& key) {
        if (_hasPrevious && key == _previous) return {_previousId, false};
        std::int32_t candidate = _next++;
        std::size_t mask = _slots.size() - 1;
        std::size_t at = key.Hash() & mask;
        while (_slots[at].id != 0 && !(_slots[at].key == key)) at = (at + 1) & mask;
        bool isNew = _slots[at].id == 0;
        if (isNew) {
            if (++_used * 2 > _slots.size()) Grow();
            // Growing moves the slots, so the place found above no longer holds and the key is
            // probed for again.
            at = Place(key, candidate);
        }
        _previous = key;
        // The stored id is remembered, not the candidate, which is discarded when the object was
        // already known.
        _previousId = _slots[at].id;
        _hasPrevious = true;
        return {_previousId, isNew};
    }

private:
    struct Slot {
        ObjectKey key{ObjectKey::What::Root, {}, 0};
        std::int32_t id = 0; // 0: empty
    };

    std::size_t Place(const ObjectKey& key, std::int32_t id) {
        std::size_t mask = _slots.size() - 1;
        std::size_t at = key.Hash() & mask;
        while (_slots[at].id != 0 && !(_slots[at].key == key)) at = (at + 1) & mask;
        _slots[at] = {key, id};
        return at;
    }
    // Only when the count of lookups was too low: it keeps the table at most half full.
    void Grow() {
        // A slot's place depends on the table size, so the entries are placed anew instead of
        // copied across: a hash of 20 lands at 4 among 16 slots but at 20 among 32. The ids
        // themselves do not change.
        std::vector<Slot> old(_slots.size() * 2);
        old.swap(_slots);
        for (const Slot& slot : old)
            if (slot.id != 0) Place(slot.key, slot.id);
    }

    std::vector<Slot> _slots;
    std::size_t _used = 0;
    ObjectKey _previous{ObjectKey::What::Root, {}, 0};
    std::int32_t _previousId = 0;
    // Needed because _previous starts out equal to the root's key: without the flag the very first
    // lookup would pass for a repeat and return id 0.
    bool _hasPrevious = false;
    // Ids start at 1, which leaves 0 free to mark an empty slot and, in the encoder, a list class
    // not yet written.
    std::int32_t _next = 1;
};

// An object waiting for its record, in the order the .NET writer queues them.
struct Pending {
    enum class What { List, Items, Array } what;
    std::int32_t id;
    std::size_t member;
};

// Holds a reference to the view, so the view and the record behind it must outlive the encoder.
// Run moves the bytes out, so one encoder serves one record.
class Encoder {
public:
    Encoder(const NrbfRecordView& record, std::size_t lookups, std::size_t bytes) : _record(record), _ids(lookups) {
        _out.Bytes.reserve(bytes);
        // An entry is queued only for a lookup that made a new object, so the count of lookups is
        // room enough.
        _queue.reserve(lookups);
    }

    std::vector<std::uint8_t> Run();

private:
    void ClassRecord(std::int32_t rootId, std::int32_t libraryId);
    void MemberValue(std::size_t index);
    void Text(std::string_view text);
    void Reference(const ObjectKey& key, Pending::What what, std::size_t member);
    void List(const Pending& pending);
    void Items(const Pending& pending);
    void Array(const Pending& pending);

    const NrbfRecordView& _record;
    Output _out;
    ObjectIds _ids;
    std::vector<Pending> _queue; // taken in order from _queued on
    std::size_t _queued = 0;
    std::int32_t _listClassId = 0;
};

std::vector<std::uint8_t> Encoder::Run() {
    // The root is looked up first and the library second, before any member, which fixes their ids
    // at 1 and 2.
    std::int32_t rootId = _ids.Get({ObjectKey::What::Root, {}, 0}).first;
    _out.Kind(RecordKind::SerializedStreamHeader);
    _out.Int32(rootId);
    _out.Int32(-1);
    _out.Int32(1);
    _out.Int32(0);

    std::int32_t libraryId = _ids.Get({ObjectKey::What::Library, {}, 0}).first;
    _out.Kind(RecordKind::BinaryLibrary);
    _out.Int32(libraryId);
    _out.String(NrbfFormat::RecordLibraryName);

    ClassRecord(rootId, libraryId);
    for (std::size_t i = 0; i < _record.Members.size(); ++i) MemberValue(i);
    // Writing a list queues its items array, so the queue grows while it is drained; the entry is
    // copied out first because an append may move the storage. With a list A and an array B as
    // members the records come out as A, B, items of A.
    while (_queued < _queue.size()) {
        Pending next = _queue[_queued++];
        if (next.what == Pending::What::List)
            List(next);
        else if (next.what == Pending::What::Items)
            Items(next);
        else
            Array(next);
    }
    _out.Kind(RecordKind::MessageEnd);
    return std::move(_out.Bytes);
}

struct TypeInfo {
    BinaryType binary;
    Primitive primitive;
};

// The primitive counts only for primitives and primitive arrays. For String and StringList it is a
// filler that ClassRecord does not write.
TypeInfo WireType(NrbfType type) {
    switch (type) {
    case NrbfType::Boolean:
        return {BinaryType::Primitive, Primitive::Boolean};
    case NrbfType::Int32:
        return {BinaryType::Primitive, Primitive::Int32};
    case NrbfType::Int64:
        return {BinaryType::Primitive, Primitive::Int64};
    case NrbfType::Single:
        return {BinaryType::Primitive, Primitive::Single};
    case NrbfType::Double:
        return {BinaryType::Primitive, Primitive::Double};
    case NrbfType::String:
        return {BinaryType::String, Primitive::String};
    case NrbfType::StringList:
        return {BinaryType::SystemClass, Primitive::Null};
    case NrbfType::SingleArray:
        return {BinaryType::PrimitiveArray, Primitive::Single};
    case NrbfType::Int32Array:
        return {BinaryType::PrimitiveArray, Primitive::Int32};
    case NrbfType::BooleanArray:
        return {BinaryType::PrimitiveArray, Primitive::Boolean};
    }
    // Reached only by a number outside the enum, which Check refuses before encoding starts.
    return {BinaryType::Primitive, Primitive::Int32};
}

void Encoder::ClassRecord(std::int32_t rootId, std::int32_t libraryId) {
    _out.Kind(RecordKind::ClassWithMembersAndTypes);
    _out.Int32(rootId);
    _out.String(_record.ClassName);
    _out.Int32(static_cast<std::int32_t>(_record.Members.size()));
    // The description goes out in columns, not member by member: the names, then one type byte
    // each, then the extra details of the types that have some. For an int and a text that is two
    // names, two type bytes and a single primitive byte, as a text has no details.
    for (const NrbfMemberView& member : _record.Members) _out.String(member.Name);
    for (const NrbfMemberView& member : _record.Members)
        _out.Byte(static_cast<std::uint8_t>(WireType(member.Type).binary));
    for (const NrbfMemberView& member : _record.Members) {
        TypeInfo wire = WireType(member.Type);
        if (wire.binary == BinaryType::Primitive || wire.binary == BinaryType::PrimitiveArray)
            _out.Byte(static_cast<std::uint8_t>(wire.primitive));
        else if (wire.binary == BinaryType::SystemClass)
            _out.String(NrbfFormat::StringListClassName);
    }
    _out.Int32(libraryId);
}

// Scalars are written bare, with no record kind, since the class description already gives their
// type. The std::get calls rely on CheckWritable having matched values to types.
void Encoder::MemberValue(std::size_t index) {
    const NrbfMemberView& member = _record.Members[index];
    const NrbfValueView& value = member.Value;
    // Null takes no id, so it leaves the numbering of later objects alone.
    if (std::holds_alternative<NrbfNull>(value)) {
        _out.Kind(RecordKind::ObjectNull);
        return;
    }
    switch (member.Type) {
    case NrbfType::Boolean:
        _out.Byte(std::get<bool>(value) ? 1 : 0);
        break;
    case NrbfType::Int32:
        _out.Int32(std::get<std::int32_t>(value));
        break;
    case NrbfType::Int64:
        _out.Int64(std::get<std::int64_t>(value));
        break;
    case NrbfType::Single:
        _out.Single(std::get<float>(value));
        break;
    case NrbfType::Double:
        _out.Double(std::get<double>(value));
        break;
    case NrbfType::String:
        Text(std::get<std::string_view>(value));
        break;
    case NrbfType::StringList:
        Reference({ObjectKey::What::List, {}, index}, Pending::What::List, index);
        break;
    default:
        // The three array types end up here. The key holds the member's index and not the
        // contents, so two members with equal arrays still become two objects.
        Reference({ObjectKey::What::Array, {}, index}, Pending::What::Array, index);
        break;
    }
}

// Unlike lists and arrays, a text is written in place the first time and referred to afterwards.
// Members and list items share the same keys, so an item equal to an earlier member's text becomes
// a reference to it.
void Encoder::Text(std::string_view text) {
    auto [id, isNew] = _ids.Get({ObjectKey::What::Text, text, 0});
    if (isNew) {
        _out.Kind(RecordKind::BinaryObjectString);
        _out.Int32(id);
        _out.String(text);
    } else {
        _out.Kind(RecordKind::MemberReference);
        _out.Int32(id);
    }
}

// The reference is written even for a new object, so it can point ahead to a record that comes
// later from the queue.
void Encoder::Reference(const ObjectKey& key, Pending::What what, std::size_t member) {
    auto [id, isNew] = _ids.Get(key);
    _out.Kind(RecordKind::MemberReference);
    _out.Int32(id);
    if (isNew) _queue.push_back({what, id, member});
}

void Encoder::List(const Pending& pending) {
    std::span<const std::string> items = std::get<std::span<const std::string>>(_record.Members[pending.member].Value);
    // The first list spells out the class and its three fields; later ones name that list's id and
    // leave the description out.
    if (_listClassId == 0) {
        _listClassId = pending.id;
        _out.Kind(RecordKind::SystemClassWithMembersAndTypes);
        _out.Int32(pending.id);
        _out.String(NrbfFormat::StringListClassName);
        _out.Int32(3);
        _out.String("_items");
        _out.String("_size");
        _out.String("_version");
        // Three type bytes for the three fields, then the details of the two primitive ones; the
        // string array has none.
        _out.Byte(static_cast<std::uint8_t>(BinaryType::StringArray));
        _out.Byte(static_cast<std::uint8_t>(BinaryType::Primitive));
        _out.Byte(static_cast<std::uint8_t>(BinaryType::Primitive));
        _out.Byte(static_cast<std::uint8_t>(Primitive::Int32));
        _out.Byte(static_cast<std::uint8_t>(Primitive::Int32));
    } else {
        _out.Kind(RecordKind::ClassWithId);
        _out.Int32(pending.id);
        _out.Int32(_listClassId);
    }
    // A list made from a collection has an array of exactly its size; a new empty one shares a static array.
    ObjectKey key = items.empty() ? ObjectKey{ObjectKey::What::EmptyItems, {}, 0}
                                  : ObjectKey{ObjectKey::What::Items, {}, pending.member};
    // Empty lists share one key, so only the first of them queues the array, which is then written
    // with length 0 from that member's own empty items. The three values must follow in the order
    // of the field names: items, size, version.
    Reference(key, Pending::What::Items, pending.member);
    _out.Int32(static_cast<std::int32_t>(items.size()));
    _out.Int32(0);
}

void Encoder::Items(const Pending& pending) {
    std::span<const std::string> items = std::get<std::span<const std::string>>(_record.Members[pending.member].Value);
    _out.Kind(RecordKind::ArraySingleString);
    _out.Int32(pending.id);
    _out.Int32(static_cast<std::int32_t>(items.size()));
    // Going through Text gives items ids in the order they are written, and a repeated item
    // becomes a reference.
    for (const std::string& item : items) Text(item);
}

void Encoder::Array(const Pending& pending) {
    const NrbfMemberView& member = _record.Members[pending.member];
    _out.Kind(RecordKind::ArraySinglePrimitive);
    _out.Int32(pending.id);
    if (const auto* floats = std::get_if<std::span<const float>>(&member.Value)) {
        _out.Int32(static_cast<std::int32_t>(floats->size()));
        _out.Byte(static_cast<std::uint8_t>(Primitive::Single));
        for (float item : *floats) _out.Single(item);
    } else if (const auto* ints = std::get_if<std::span<const std::int32_t>>(&member.Value)) {
        _out.Int32(static_cast<std::int32_t>(ints->size()));
        _out.Byte(static_cast<std::uint8_t>(Primitive::Int32));
        for (std::int32_t item : *ints) _out.Int32(item);
    } else {
        // Only the three array alternatives are queued as Array, so what is left here is the
        // pointer to bools.
        const std::vector<bool>& bools = *std::get<const std::vector<bool>*>(member.Value);
        _out.Int32(static_cast<std::int32_t>(bools.size()));
        _out.Byte(static_cast<std::uint8_t>(Primitive::Boolean));
        for (bool item : bools) _out.Byte(item ? 1 : 0);
    }
}

// How many id lookups the record makes and about how many bytes it takes, so both are allocated once.
struct Size {
    // The root and the library take two of these. Both numbers are only starting room: the id
    // table and the byte vector grow if an estimate falls short.
    std::size_t lookups = 3;
    std::size_t bytes = 64;
};

// What the reader would refuse, the writer refuses too, so a saved record always loads again.
std::string CheckWritable(const NrbfRecordView& record, Size& size) {
    // This goes first because the encoder reads each value by its member's type and depends on the
    // two agreeing.
    std::string fault = record.Check();
    if (!fault.empty()) return fault;
    const NrbfLimits limits;
    auto badText = [&](std::string_view text) {
        // The length is tested first, so an overlong text is refused without a walk through its
        // bytes.
        return text.size() > limits.MaxStringBytes || !NrbfFormat::IsValidUtf8(text);
    };
    auto tooMany = [&](std::size_t count) { return count > static_cast<std::size_t>(limits.MaxArrayLength); };
    if (badText(record.ClassName)) return "the class name is too long or not valid UTF-8";
    if (record.Members.size() > static_cast<std::size_t>(limits.MaxMembers)) return "the record has too many members";
    std::size_t decoded = 0;
    // A repeated text counts in full each time here, although the encoder writes it once.
    for (const NrbfMemberView& member : record.Members) decoded += NrbfDecodedBytes(member.Value);
    if (decoded > limits.MaxDecodedBytes) return "the record holds more than a reader accepts";
    size.bytes += NrbfFormat::RecordLibraryName.size() + record.ClassName.size();
    for (const NrbfMemberView& member : record.Members) {
        auto where = [&] { return "member '" + std::string(member.Name) + "'"; };
        if (badText(member.Name)) return where() + " has a name that is too long or not valid UTF-8";
        // A name, its types and a value; a list's class is named once.
        size.bytes += member.Name.size() + 16;
        const NrbfValueView& value = member.Value;
        if (const auto* text = std::get_if<std::string_view>(&value)) {
            if (badText(*text)) return where() + " holds text that is too long or not valid UTF-8";
            size.lookups += 1;
            size.bytes += text->size();
        }
        if (const auto* list = std::get_if<std::span<const std::string>>(&value)) {
            if (tooMany(list->size())) return where() + " has more items than a reader accepts";
            for (const std::string& item : *list) {
                if (badText(item)) return where() + " holds an item that is too long or not valid UTF-8";
                // The ten extra bytes cover what Text writes before the characters: one for the
                // kind, four for the id and up to five for the length.
                size.bytes += item.size() + 10;
            }
            // One lookup for the list, one for its items array and one per item: a list of three
            // makes 5.
            size.lookups += 2 + list->size();
            // The class name is written for each list member in the class description and once
            // more with the first list, so two per list is enough.
            size.bytes += 2 * NrbfFormat::StringListClassName.size() + 64;
        }
        // The length stays 0 for values that are not arrays, so the limit test below lets them
        // pass.
        std::size_t length = 0;
        bool array = true;
        if (const auto* floats = std::get_if<std::span<const float>>(&value))
            length = floats->size();
        else if (const auto* ints = std::get_if<std::span<const std::int32_t>>(&value))
            length = ints->size();
        else if (const auto* bools = std::get_if<const std::vector<bool>*>(&value))
            length = (*bools)->size();
        else
            array = false;
        if (tooMany(length)) return where() + " has more items than a reader accepts";
        if (array) {
            size.lookups += 1;
            // Four bytes per item is exact for floats and ints and too many for bools, which take
            // one.
            size.bytes += 4 * length + 16;
        }
    }
    return {};
}

} // namespace

// The view borrows from the record, which outlives this call, so the contents are not copied.
// Running out of memory while the view is built comes back as an error text.
NrbfBytesResult NrbfWriter::Write(const NrbfRecord& record) {
    NrbfRecordView view;
    try {
        view = NrbfRecordView::Of(record);
    } catch (const std::exception& error) {
        return {{}, std::string("the record could not be encoded: ") + error.what()};
    }
    return Write(view);
}

NrbfBytesResult NrbfWriter::Write(const NrbfRecordView& record) {
    NrbfBytesResult result;
    Size size;
    result.Error = CheckWritable(record, size);
    if (!result.Ok()) return result;
    try {
        result.Bytes = Encoder(record, size.lookups, size.bytes).Run();
        // The true size is known only after encoding, because repeated texts shrink to references.
        // The bytes are cleared so that a failed result carries none.
        if (result.Bytes.size() > NrbfLimits{}.MaxInputBytes) {
            result.Error =
                "the record takes " + std::to_string(result.Bytes.size()) + " bytes, more than a reader accepts";
            result.Bytes.clear();
        }
    } catch (const std::exception& error) {
        result.Error = std::string("the record could not be encoded: ") + error.what();
    }
    return result;
}

} // namespace engine
