/*
 * Decodes a save record in two steps: Parser walks the bytes once and collects classes, objects
 * and member slots in an NrbfGraph, then ReadView has the graph resolve the ids into the caller's
 * view. References stay bare ids until the walk is over, so they may point forward. A parser
 * method that fails returns false and leaves its message in the shared byte reader, where Error
 * finds it. Read adds an owning copy on top of ReadView.
 */
#include "engine/serialization/NrbfReader.h"

#include "engine/serialization/NrbfByteReader.h"
#include "engine/serialization/NrbfGraph.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <exception>

namespace engine {
namespace {

using NrbfFormat::BinaryType;
using NrbfFormat::Primitive;
using NrbfFormat::RecordKind;

std::string KindText(std::uint8_t kind) {
    return "record kind " + std::to_string(kind) + " (" + NrbfFormat::RecordKindName(kind) + ")";
}

class Parser {
public:
    // limits is kept by reference and must outlive the parser. The reserve is only a guess from
    // the size: 16,000 bytes give room for 1,004 objects, and the cap of 4,096 is reached at
    // 65,472 bytes.
    Parser(std::span<const std::uint8_t> bytes, const NrbfLimits& limits)
        : _in(bytes), _limits(limits), _graph(bytes.size()), _libraries(bytes.size()) {
        // An object takes at least a few bytes; room for a typical record's objects at once.
        _graph.Objects.reserve(std::min<std::size_t>(bytes.size() / 16 + 4, 4096));
        _graph.Values.reserve(std::min<std::size_t>(bytes.size() / 16 + 4, 4096));
        _graph.Classes.reserve(4); // a record class and List<String>
    }

    bool Run();
    NrbfGraph& Graph() { return _graph; }
    const std::string& Error() const { return _in.Error(); }

private:
    bool Header();
    bool Library();
    bool ClassWithMembersAndTypes(bool system);
    bool ClassWithId();
    bool MemberTypes(NrbfClassInfo& info);
    bool HasRepeatedName(const std::vector<NrbfMemberInfo>& members);
    bool CheckRecordMember(const NrbfClassInfo& info, const NrbfMemberInfo& member, std::size_t at);
    bool CheckStringList(const NrbfClassInfo& info);
    bool Values(std::size_t classIndex, std::int32_t objectId, bool declaresClass);
    bool PrimitiveValue(Primitive type, NrbfPrimitive& out);
    bool ReferenceValue(const NrbfMemberInfo& member, NrbfSlot& slot);
    bool StringObject(std::int32_t& id);
    bool PrimitiveArray();
    bool StringArray();
    bool ObjectId(std::int32_t& id, std::string_view what);
    bool Count(std::int32_t& count, std::int32_t max, std::string_view what);
    bool AddObject(std::int32_t id, std::size_t offset, NrbfObject object);

    NrbfByteReader _in;
    const NrbfLimits& _limits;
    NrbfGraph _graph;
    NrbfIdIndex _libraries;
    std::vector<std::uint32_t> _nameTable; // scratch for the check on repeated member names
    std::string_view _listClass;           // the List<String> class name accepted last
};

// A handler consumes its whole record, values included, so the loop stands at a kind byte every
// time round. It ends in success only at MessageEnd, and only when that is the last byte.
bool Parser::Run() {
    if (!Header()) return false;
    for (;;) {
        std::size_t at = _in.Offset();
        std::uint8_t kind = 0;
        if (!_in.ReadByte(kind, "the next record")) return false;
        switch (static_cast<RecordKind>(kind)) {
        case RecordKind::BinaryLibrary:
            if (!Library()) return false;
            break;
        case RecordKind::ClassWithMembersAndTypes:
            if (!ClassWithMembersAndTypes(false)) return false;
            break;
        case RecordKind::SystemClassWithMembersAndTypes:
            if (!ClassWithMembersAndTypes(true)) return false;
            break;
        case RecordKind::ClassWithId:
            if (!ClassWithId()) return false;
            break;
        case RecordKind::ArraySinglePrimitive:
            if (!PrimitiveArray()) return false;
            break;
        case RecordKind::ArraySingleString:
            if (!StringArray()) return false;
            break;
        case RecordKind::MessageEnd:
            if (_in.Remaining() != 0)
                return _in.Fail(std::to_string(_in.Remaining()) + " bytes follow the end of the message");
            return true;
        default:
            return _in.FailAt(at, KindText(kind) + " is not expected here in a save record");
        }
    }
}

// The kind is at byte 0, the root id at 1, the header id at 5 and the version at 9 and 13; the
// messages give these positions.
bool Parser::Header() {
    std::uint8_t kind = 0;
    if (!_in.ReadByte(kind, "the header")) return false;
    if (kind != static_cast<std::uint8_t>(RecordKind::SerializedStreamHeader))
        return _in.FailAt(0, "not a serialized object graph: it starts with " + KindText(kind));
    std::int32_t headerId = 0, major = 0, minor = 0;
    // Only the last of the four reads is tested: when the bytes run out at an earlier one, that
    // one fails too. headerId is read just to get past it.
    _in.ReadInt32(_graph.RootId, "the header");
    _in.ReadInt32(headerId, "the header");
    _in.ReadInt32(major, "the header");
    if (!_in.ReadInt32(minor, "the header")) return false;
    if (major != 1 || minor != 0)
        return _in.FailAt(9, "format version " + std::to_string(major) + "." + std::to_string(minor) +
                                 " is not the supported 1.0");
    if (_graph.RootId <= 0) return _in.FailAt(1, "the root id " + std::to_string(_graph.RootId) + " is not positive");
    return true;
}

// Reads an id and holds it above zero. The offset is taken before the read so that the message
// points at the number and not behind it. References and metadata ids pass through here as well.
bool Parser::ObjectId(std::int32_t& id, std::string_view what) {
    std::size_t at = _in.Offset();
    if (!_in.ReadInt32(id, what)) return false;
    if (id <= 0) return _in.FailAt(at, std::string(what) + " " + std::to_string(id) + " is not positive");
    return true;
}

// A count equal to max passes. Callers cast the result to std::size_t and rely on negatives being
// stopped here.
bool Parser::Count(std::int32_t& count, std::int32_t max, std::string_view what) {
    std::size_t at = _in.Offset();
    if (!_in.ReadInt32(count, what)) return false;
    if (count < 0) return _in.FailAt(at, std::string(what) + " " + std::to_string(count) + " is negative");
    if (count > max)
        return _in.FailAt(at, std::string(what) + " " + std::to_string(count) + " is over the limit of " +
                                  std::to_string(max));
    return true;
}

// The id is entered with the index the object is about to get, so the insert must come before the
// push. A repeated id stops there and leaves Objects as it was.
bool Parser::AddObject(std::int32_t id, std::size_t offset, NrbfObject object) {
    if (!_graph.Ids.Insert(id, _graph.Objects.size()))
        return _in.FailAt(offset, "object id " + std::to_string(id) + " is defined twice");
    _graph.Objects.push_back(std::move(object));
    return true;
}

// The name is read to move past it and then dropped; the id is kept for the test that a class
// names a library defined earlier. Libraries have their own index, so a library and an object may
// share a number.
bool Parser::Library() {
    std::int32_t id = 0;
    std::string_view name;
    std::size_t at = _in.Offset();
    if (!ObjectId(id, "the library id") || !_in.ReadString(name, _limits.MaxStringBytes, "the library name"))
        return false;
    if (!_libraries.Insert(id, 0)) return _in.FailAt(at, "library id " + std::to_string(id) + " is defined twice");
    return true;
}

// The parts come in a fixed order: object id, class name, members, the library id unless it is a
// system class, then the values. A system class gets through only as List<String>.
bool Parser::ClassWithMembersAndTypes(bool system) {
    std::size_t at = _in.Offset();
    std::int32_t id = 0;
    NrbfClassInfo info;
    // Has to be set before MemberTypes, which otherwise runs CheckRecordMember on the list's own
    // fields and would refuse _items for being a string array.
    info.IsStringList = system;
    if (!ObjectId(id, "the object id") || !_in.ReadString(info.Name, _limits.MaxStringBytes, "the class name"))
        return false;
    if (info.Name.empty()) return _in.FailAt(at, "a class has an empty name");
    auto named = [&] { return std::string(info.Name); };
    if (!MemberTypes(info)) return false;
    if (system) {
        if (!CheckStringList(info)) return false;
    } else {
        std::size_t libraryAt = _in.Offset();
        std::int32_t library = 0;
        if (!_in.ReadInt32(library, "the library id")) return false;
        if (_libraries.Find(library) == NrbfIdIndex::kNone)
            return _in.FailAt(libraryAt, "class " + named() + " names library " + std::to_string(library) +
                                             ", which is not defined before it");
    }
    _graph.Classes.push_back(std::move(info));
    return Values(_graph.Classes.size() - 1, id, true);
}

// Reads an object whose class was spelled out earlier. The metadata id must be that of the object
// that declared the class: if 5 declared it and 9 reused it, a third object may name 5 but not 9.
bool Parser::ClassWithId() {
    std::int32_t id = 0, metadata = 0;
    if (!ObjectId(id, "the object id")) return false;
    std::size_t at = _in.Offset();
    if (!ObjectId(metadata, "the metadata id")) return false;
    const NrbfObject* declaring = _graph.Find(metadata);
    const auto* declared = declaring ? std::get_if<NrbfClassObject>(declaring) : nullptr;
    if (declared == nullptr || !declared->DeclaresClass)
        return _in.FailAt(at, "object " + std::to_string(id) + " reuses the class of object " +
                                  std::to_string(metadata) + ", which declared none before it");
    // Values gets the index by value, as declared points into Objects and may dangle once Values
    // adds an object there.
    return Values(declared->ClassIndex, id, false);
}

// Members are stored as three runs: all names, then one type byte each, then the extra data of
// those types that have some. So the names fill info.Members first and a second pass adds the
// types.
bool Parser::MemberTypes(NrbfClassInfo& info) {
    std::int32_t count = 0;
    if (!Count(count, _limits.MaxMembers, "the member count")) return _in.AddContext("class " + std::string(info.Name));
    // Each member needs at least a name length and a type byte.
    if (!_in.Require(static_cast<std::size_t>(count), 2, "the member list"))
        return _in.AddContext("class " + std::string(info.Name));
    info.Members.resize(static_cast<std::size_t>(count));
    std::size_t namesAt = _in.Offset();
    for (NrbfMemberInfo& member : info.Members) {
        std::size_t at = _in.Offset();
        if (!_in.ReadString(member.Name, _limits.MaxStringBytes, "a member name"))
            return _in.AddContext("class " + std::string(info.Name));
        if (member.Name.empty())
            return _in.FailAt(at, "class " + std::string(info.Name) + " has a member with an empty name");
    }
    if (HasRepeatedName(info.Members)) {
        // The first of the repeated names in sorted order.
        std::vector<std::string_view> names;
        for (const NrbfMemberInfo& member : info.Members) names.push_back(member.Name);
        std::sort(names.begin(), names.end());
        // Sorting puts equal names side by side, and HasRepeatedName has already found a pair, so
        // twice is not the end iterator.
        auto twice = std::adjacent_find(names.begin(), names.end());
        return _in.FailAt(namesAt,
                          "class " + std::string(info.Name) + " has member '" + std::string(*twice) + "' twice");
    }
    const std::uint8_t* types = nullptr;
    if (info.Members.size() > _in.Remaining()) {
        // Says where the data ends, as reading the types one by one would.
        for (std::uint8_t type = 0; _in.ReadByte(type, "the member types");) {
        }
        return _in.AddContext("class " + std::string(info.Name));
    }
    // Enough bytes are left after the test above, so the result is not looked at. types points
    // into the input and stays good while the reader moves on to the extra data.
    _in.ReadBytes(info.Members.size(), types, "the member types");
    for (std::size_t i = 0; i < info.Members.size(); ++i) {
        NrbfMemberInfo& member = info.Members[i];
        std::size_t at = _in.Offset();
        member.Type = static_cast<BinaryType>(types[i]);
        auto where = [&] { return "member '" + std::string(member.Name) + "' of " + std::string(info.Name); };
        if (types[i] > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
            return _in.FailAt(at, where() + " has unknown member type " + std::to_string(types[i]));
        if (member.Type == BinaryType::Class)
            return _in.FailAt(at, where() + " is of a class type, which save records do not use");
        if (member.Type == BinaryType::Primitive || member.Type == BinaryType::PrimitiveArray) {
            std::uint8_t primitive = 0;
            if (!_in.ReadByte(primitive, "the member types")) return _in.AddContext("class " + std::string(info.Name));
            member.Primitive = static_cast<Primitive>(primitive);
        } else if (member.Type == BinaryType::SystemClass) {
            // Each list member names the same long class: the one accepted last needs no second look.
            std::string_view className;
            if (!_in.ReadString(className, _limits.MaxStringBytes, "the member types", _listClass))
                return _in.AddContext("class " + std::string(info.Name));
            // Without the test for an empty _listClass, an empty class name would equal it at the
            // start and get past IsStringListClass.
            if ((_listClass.empty() || className != _listClass) && !NrbfFormat::IsStringListClass(className))
                return _in.FailAt(at, where() + " is of system class " + std::string(className) +
                                          "; only List<String> is supported");
            _listClass = className;
        }
        if (!info.IsStringList && !CheckRecordMember(info, member, at)) return false;
    }
    return !_in.Failed();
}

// A hash of a member name from its length and three eight-byte pieces (front, middle, back, overlapping in a
// short name): names in one class differ somewhere in those as a rule, and a tie only costs a comparison.
std::uint64_t NameHash(std::string_view name) {
    // at + 8 must not pass the end of the name. memcpy reads from unaligned places, and the value
    // follows the machine's byte order, so a hash is good only within the running program.
    auto word = [&](std::size_t at) {
        std::uint64_t value = 0;
        std::memcpy(&value, name.data() + at, 8);
        return value;
    };
    std::uint64_t hash = name.size() * 0x9E3779B97F4A7C15ull;
    if (name.size() >= 8) {
        // A name of 20 bytes gives pieces at 0, 6 and 12, which cover it all. One of 30 gives 0,
        // 11 and 22, so bytes 8 to 10 and 19 to 21 do not count and names differing only there
        // collide.
        hash ^= word(0) * 0xC2B2AE3D27D4EB4Full;
        hash ^= std::rotl(word((name.size() - 8) / 2) * 0x165667B19E3779F9ull, 21);
        hash ^= std::rotl(word(name.size() - 8) * 0x27D4EB2F165667C5ull, 42);
    } else {
        for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    }
    // Folds the high bits down, since the table uses just the lowest ones.
    hash ^= hash >> 31;
    hash *= 0x94D049BB133111EBull;
    return hash ^ (hash >> 29);
}

// Whether two members share a name: each name goes into a small open-address table of places.
bool Parser::HasRepeatedName(const std::vector<NrbfMemberInfo>& members) {
    // The size is a power of two, so that a mask can stand for a modulo, and at least twice the
    // number of names: 8 members fit in 16 places, 9 take 32. The places left empty are what ends
    // the probe loop below.
    std::size_t size = 16;
    while (size < 2 * members.size()) size *= 2;
    _nameTable.assign(size, 0);
    std::size_t mask = size - 1;
    for (std::size_t i = 0; i < members.size(); ++i) {
        std::string_view name = members[i].Name;
        std::size_t at = static_cast<std::size_t>(NameHash(name)) & mask;
        for (; _nameTable[at] != 0; at = (at + 1) & mask)
            if (members[_nameTable[at] - 1].Name == name) return true;
        // Stores the index plus one, because 0 marks an empty place.
        _nameTable[at] = static_cast<std::uint32_t>(i + 1);
    }
    return false;
}

// Decides from the declared types alone, before a value is read. Int64 and Double pass as single
// fields but not as arrays. A type accepted here also needs its case in PrimitiveValue or
// PrimitiveArray.
bool Parser::CheckRecordMember(const NrbfClassInfo& info, const NrbfMemberInfo& member, std::size_t at) {
    auto refuse = [&](const std::string& what) {
        return _in.FailAt(at, "member '" + std::string(member.Name) + "' of " + std::string(info.Name) + " " + what +
                                  ", which save records do not use");
    };
    auto primitive = static_cast<std::uint8_t>(member.Primitive);
    auto primitiveName = [&] { return std::to_string(primitive) + " (" + NrbfFormat::PrimitiveName(primitive) + ")"; };
    switch (member.Type) {
    case BinaryType::String:
    case BinaryType::SystemClass:
        return true;
    case BinaryType::Primitive:
        switch (member.Primitive) {
        case Primitive::Boolean:
        case Primitive::Int32:
        case Primitive::Int64:
        case Primitive::Single:
        case Primitive::Double:
            return true;
        default:
            return refuse("has primitive type " + primitiveName());
        }
    case BinaryType::PrimitiveArray:
        switch (member.Primitive) {
        case Primitive::Boolean:
        case Primitive::Int32:
        case Primitive::Single:
            return true;
        default:
            return refuse("is an array of " + primitiveName());
        }
    default: {
        auto type = static_cast<std::uint8_t>(member.Type);
        return refuse("has member type " + std::to_string(type) + " (" + NrbfFormat::BinaryTypeName(type) + ")");
    }
    }
}

// The three fields may come in any order, but no others may join them. MemberTypes has ruled out
// repeated names, so three flags set mean exactly three members.
bool Parser::CheckStringList(const NrbfClassInfo& info) {
    if (!NrbfFormat::IsStringListClass(info.Name))
        return _in.Fail("system class " + std::string(info.Name) + " is not supported; only List<String> is");
    bool items = false, size = false, version = false;
    for (const NrbfMemberInfo& member : info.Members) {
        bool isInt = member.Type == BinaryType::Primitive && member.Primitive == Primitive::Int32;
        if (member.Name == "_items" && member.Type == BinaryType::StringArray)
            items = true;
        else if (member.Name == "_size" && isInt)
            size = true;
        else if (member.Name == "_version" && isInt)
            version = true;
        else
            return _in.Fail("List<String> has an unexpected member '" + std::string(member.Name) + "'");
    }
    if (!items || !size || !version) return _in.Fail("List<String> lacks one of _items, _size and _version");
    return true;
}

// Reads one value for each member into a block of slots: with 12 slots in use, a class of 5 takes
// 12 to 16 and FirstValue is 12. The object itself is added last, after the strings read inside
// it.
bool Parser::Values(std::size_t classIndex, std::int32_t objectId, bool declaresClass) {
    std::size_t at = _in.Offset();
    NrbfClassObject object{classIndex, _graph.Values.size(), declaresClass};
    // info and slot are references into vectors, which holds because reading a member adds only to
    // Objects. Reading a nested class here would grow Classes and Values and could leave both
    // dangling.
    const NrbfClassInfo& info = _graph.Classes[classIndex];
    // Every member value takes at least a byte, which bounds what a short file can make the reader allocate.
    if (!_in.Require(info.Members.size(), 1, "the member values"))
        return _in.AddContext("class " + std::string(info.Name));
    _graph.Values.resize(object.FirstValue + info.Members.size());
    for (std::size_t i = 0; i < info.Members.size(); ++i) {
        const NrbfMemberInfo& member = info.Members[i];
        NrbfSlot& slot = _graph.Values[object.FirstValue + i];
        bool ok = member.Type == BinaryType::Primitive ? PrimitiveValue(member.Primitive, slot.Value)
                                                       : ReferenceValue(member, slot);
        if (!ok) return _in.AddContext("member '" + std::string(member.Name) + "' of " + std::string(info.Name));
    }
    return AddObject(objectId, at, std::move(object));
}

bool Parser::PrimitiveValue(Primitive type, NrbfPrimitive& out) {
    switch (type) {
    case Primitive::Boolean: {
        bool value = false;
        if (!_in.ReadBoolean(value, "a Boolean")) return false;
        out = value;
        return true;
    }
    case Primitive::Int32: {
        std::int32_t value = 0;
        if (!_in.ReadInt32(value, "a Int32")) return false;
        out = value;
        return true;
    }
    case Primitive::Int64: {
        std::int64_t value = 0;
        if (!_in.ReadInt64(value, "a Int64")) return false;
        out = value;
        return true;
    }
    case Primitive::Single: {
        float value = 0;
        if (!_in.ReadSingle(value, "a Single")) return false;
        out = value;
        return true;
    }
    case Primitive::Double: {
        double value = 0;
        if (!_in.ReadDouble(value, "a Double")) return false;
        out = value;
        return true;
    }
    default:
        return _in.Fail("a primitive type the reader does not decode");
    }
}

// Takes a null, an id or, for a string member alone, the text in place. Such a text becomes an
// object of its own and the slot keeps its id, just like a reference. Whether a referenced object
// exists is not looked up here.
bool Parser::ReferenceValue(const NrbfMemberInfo& member, NrbfSlot& slot) {
    std::size_t at = _in.Offset();
    std::uint8_t kind = 0;
    if (!_in.ReadByte(kind, "a member value")) return false;
    switch (static_cast<RecordKind>(kind)) {
    case RecordKind::ObjectNull:
        slot.Value = NrbfNull{};
        return true;
    case RecordKind::MemberReference:
        return ObjectId(slot.Reference, "the reference");
    case RecordKind::BinaryObjectString:
        if (member.Type == BinaryType::String) return StringObject(slot.Reference);
        break;
    default:
        break;
    }
    return _in.FailAt(at, "found " + KindText(kind) + " where a reference or null belongs");
}

bool Parser::StringObject(std::int32_t& id) {
    // The caller has read the kind byte already; one back is where the record starts.
    std::size_t at = _in.Offset() - 1;
    std::string_view text;
    if (!ObjectId(id, "the string id") || !_in.ReadString(text, _limits.MaxStringBytes, "a string")) return false;
    return AddObject(id, at, text);
}

// The items stay in the input; only their start and count are stored.
bool Parser::PrimitiveArray() {
    std::size_t at = _in.Offset() - 1;
    std::int32_t id = 0, length = 0;
    std::uint8_t type = 0;
    if (!ObjectId(id, "the array id") || !Count(length, _limits.MaxArrayLength, "the array length")) return false;
    std::size_t typeAt = _in.Offset();
    if (!_in.ReadByte(type, "the array element type")) return false;
    auto count = static_cast<std::size_t>(length);
    NrbfArrayObject array{NrbfType::SingleArray, nullptr, count};
    switch (static_cast<Primitive>(type)) {
    case Primitive::Single:
        if (!_in.Require(count, 4, "an array of Single")) return false;
        _in.ReadBytes(4 * count, array.Items, "an array of Single");
        break;
    case Primitive::Int32:
        array.Type = NrbfType::Int32Array;
        if (!_in.Require(count, 4, "an array of Int32")) return false;
        _in.ReadBytes(4 * count, array.Items, "an array of Int32");
        break;
    case Primitive::Boolean: {
        array.Type = NrbfType::BooleanArray;
        if (!_in.Require(count, 1, "an array of Boolean")) return false;
        // Taken before the loop moves the reader on. The loop stores nothing: it runs each byte
        // through ReadBoolean, so that NrbfArrayObject can later use the bytes unchecked.
        array.Items = count == 0 ? nullptr : _in.Here();
        for (std::size_t i = 0; i < count; ++i) {
            bool item = false;
            if (!_in.ReadBoolean(item, "an item of an array of Boolean")) return false;
        }
        break;
    }
    default:
        return _in.FailAt(typeAt, "arrays of " + std::to_string(type) + " (" + NrbfFormat::PrimitiveName(type) +
                                      ") are not supported");
    }
    if (_in.Failed()) return false;
    return AddObject(id, at, array);
}

// Items holds pairs of index and id for the items that are not null; nulls just move the index on.
// With length 5, a string, a run of 3 nulls and a reference give entries at 0 and 4.
bool Parser::StringArray() {
    std::size_t at = _in.Offset() - 1;
    NrbfStringArrayObject array;
    std::int32_t id = 0;
    if (!ObjectId(id, "the array id") || !Count(array.Length, _limits.MaxArrayLength, "the array length")) return false;
    // An item that is not null takes at least five bytes.
    array.Items.reserve(std::min(static_cast<std::size_t>(array.Length), _in.Remaining() / 5));
    std::int32_t index = 0;
    while (index < array.Length) {
        std::size_t itemAt = _in.Offset();
        std::uint8_t kind = 0;
        if (!_in.ReadByte(kind, "an item of a String[]")) return false;
        std::int32_t nulls = 0;
        switch (static_cast<RecordKind>(kind)) {
        case RecordKind::BinaryObjectString: {
            std::int32_t stringId = 0;
            if (!StringObject(stringId)) return false;
            array.Items.emplace_back(index++, stringId);
            continue;
        }
        case RecordKind::MemberReference: {
            std::int32_t target = 0;
            if (!ObjectId(target, "the reference of an item of a String[]")) return false;
            array.Items.emplace_back(index++, target);
            continue;
        }
        case RecordKind::ObjectNull:
            nulls = 1;
            break;
        case RecordKind::ObjectNullMultiple256: {
            std::uint8_t count = 0;
            if (!_in.ReadByte(count, "a run of nulls")) return false;
            nulls = count;
            break;
        }
        case RecordKind::ObjectNullMultiple:
            if (!_in.ReadInt32(nulls, "a run of nulls")) return false;
            break;
        default:
            return _in.FailAt(itemAt, "a String[] holds " + KindText(kind));
        }
        // index is below Length here, so the subtraction cannot overflow, while adding an
        // unchecked run to index could. With 5 items and 2 done, a run of 3 fits and 4 is refused.
        // A run of 0 or less is refused as well.
        if (nulls < 1 || nulls > array.Length - index)
            return _in.FailAt(itemAt, "a run of " + std::to_string(nulls) + " nulls does not fit the " +
                                          std::to_string(array.Length - index) + " items left in its array");
        index += nulls;
    }
    return AddObject(id, at, std::move(array));
}

} // namespace

// out is cleared first, so the early returns leave it empty. The parser and its graph end with
// this call, so what goes into out has to point at bytes, not at them.
std::string NrbfReader::ReadView(std::span<const std::uint8_t> bytes, NrbfReadView& out, const NrbfLimits& limits) {
    out.Clear();
    if (bytes.empty()) return "the file is empty";
    if (bytes.size() > limits.MaxInputBytes)
        return "the file has " + std::to_string(bytes.size()) + " bytes, more than the limit of " +
               std::to_string(limits.MaxInputBytes);
    try {
        Parser parser(bytes, limits);
        if (!parser.Run()) return parser.Error();
        return parser.Graph().Resolve(limits, out);
    } catch (const std::exception& error) {
        // Resolve may have filled part of out before it threw. Running out of memory arrives here
        // too, as std::bad_alloc is a std::exception.
        out.Clear();
        return std::string("the file could not be decoded: ") + error.what();
    }
}

NrbfRecordResult NrbfReader::Read(std::span<const std::uint8_t> bytes, const NrbfLimits& limits) {
    NrbfRecordResult result;
    NrbfReadView view;
    result.Error = ReadView(bytes, view, limits);
    if (!result.Ok()) return result;
    // Copy allocates outside the try block of ReadView, so it needs its own to turn an exception
    // into an error text.
    try {
        result.Record = view.Copy();
    } catch (const std::exception& error) {
        result.Error = std::string("the file could not be decoded: ") + error.what();
    }
    return result;
}

} // namespace engine
