/*
 * Maps object ids to places and turns a parsed object graph into a flat record view. Resolve hands
 * the view to a Resolver, which starts at the root, takes its members in order and follows each
 * reference to an object whose kind must match the member's type. List texts go into one vector
 * shared by the lists of the record, and a list value is just a range in it. The byte budget, the
 * open objects and the current member carry over from step to step, so a Resolver serves one
 * record. The first failure ends the walk and empties the view.
 */
#include "engine/serialization/NrbfGraph.h"

#include "engine/serialization/NrbfByteReader.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine {

// An id belongs to exactly one store, chosen by its size alone, and Find has to apply the same
// tests in the same order. Zero and negative ids go to the map; id > 0 keeps a negative one, huge
// after the cast, away from the arrays.
bool NrbfIdIndex::Insert(std::int32_t id, std::size_t place) {
    auto at = static_cast<std::size_t>(id);
    if (id > 0 && at < kInline) {
        if (_inline[at] != 0) return false;
        _inline[at] = static_cast<std::uint32_t>(place + 1);
        return true;
    }
    if (id > 0 && at < _tableLimit) {
        // Grows to at least twice the old size, so rising ids don't resize each time: id 64 makes
        // an empty table 65 long, and id 65 then makes it 130.
        if (at >= _table.size()) _table.resize(std::max({at + 1, _table.size() * 2, std::size_t{64}}), 0);
        if (_table[at] != 0) return false;
        _table[at] = static_cast<std::uint32_t>(place + 1);
        return true;
    }
    return _large.emplace(id, place).second;
}

std::size_t NrbfIdIndex::Find(std::int32_t id) const {
    auto at = static_cast<std::size_t>(id);
    if (id > 0 && at < kInline) return _inline[at] != 0 ? _inline[at] - 1 : kNone;
    // The table grows only on insertion, so an id under the limit may still lie past its end.
    if (id > 0 && at < _tableLimit) return at < _table.size() && _table[at] != 0 ? _table[at] - 1 : kNone;
    auto found = _large.find(id);
    return found == _large.end() ? kNone : found->second;
}

NrbfType NrbfTypeOf(const NrbfMemberInfo& member) {
    using NrbfFormat::BinaryType;
    using NrbfFormat::Primitive;
    switch (member.Type) {
    case BinaryType::String:
        return NrbfType::String;
    case BinaryType::SystemClass:
        // Holds for any system class; whether the object really is a string list is checked when
        // the reference is followed.
        return NrbfType::StringList;
    case BinaryType::PrimitiveArray:
        if (member.Primitive == Primitive::Single) return NrbfType::SingleArray;
        if (member.Primitive == Primitive::Int32) return NrbfType::Int32Array;
        return NrbfType::BooleanArray;
    default:
        break;
    }
    switch (member.Primitive) {
    case Primitive::Boolean:
        return NrbfType::Boolean;
    case Primitive::Int64:
        return NrbfType::Int64;
    case Primitive::Single:
        return NrbfType::Single;
    case Primitive::Double:
        return NrbfType::Double;
    default:
        return NrbfType::Int32;
    }
}

namespace {

class Resolver {
public:
    Resolver(const NrbfGraph& graph, std::size_t budget, NrbfReadView& out)
        : _graph(graph), _budget(budget), _out(out) {}

    bool Record();
    const std::string& Error() const { return _error; }

private:
    bool Member(const NrbfMemberInfo& info, const NrbfSlot& slot, NrbfReadValue& out);
    bool List(std::int32_t id, NrbfReadValue& out);
    const NrbfObject* Follow(std::int32_t id);
    // Charges what a copy of a text or array costs against the limit, before making the copy.
    bool Spend(std::size_t bytes) {
        // Compared before subtracting, because the unsigned budget would wrap.
        if (bytes <= _budget) {
            _budget -= bytes;
            return true;
        }
        return Fail(Context() + " makes the record larger than the limit on decoded bytes");
    }
    // Returns false so that a caller can store the reason and leave in one statement.
    bool Fail(std::string message) {
        _error = std::move(message);
        return false;
    }

    // The member being resolved, for messages, which are put together only when something is wrong.
    std::string Context() const { return "member '" + std::string(_member) + "' of " + std::string(_class); }
    // Searches only the first _openCount entries. A closed list's id stays in the array behind
    // them, and finding it there would make a second member's reference to the same list look like
    // a cycle.
    bool IsOpen(std::int32_t id) const {
        return std::find(_open.begin(), _open.begin() + _openCount, id) != _open.begin() + _openCount;
    }

    const NrbfGraph& _graph;
    std::size_t _budget;
    NrbfReadView& _out;
    // Objects being resolved, a reference to one of them is a cycle: the root and at most one list in it.
    std::array<std::int32_t, 2> _open{};
    std::size_t _openCount = 0;
    std::string_view _member;
    std::string_view _class;
    std::string _error;
};

// On null the error is already set, so callers just return false.
const NrbfObject* Resolver::Follow(std::int32_t id) {
    if (IsOpen(id)) {
        Fail(Context() + " refers back to object " + std::to_string(id) + ", which contains it (a reference cycle)");
        return nullptr;
    }
    const NrbfObject* found = _graph.Find(id);
    if (found == nullptr)
        Fail(Context() + " refers to object " + std::to_string(id) + ", which the file does not define");
    return found;
}

bool Resolver::Record() {
    const NrbfObject* root = _graph.Find(_graph.RootId);
    if (root == nullptr) return Fail("the root object " + std::to_string(_graph.RootId) + " is not in the file");
    const auto* object = std::get_if<NrbfClassObject>(root);
    if (object == nullptr || _graph.Classes[object->ClassIndex].IsStringList)
        return Fail("the root object " + std::to_string(_graph.RootId) + " is not a record class");
    const NrbfClassInfo& info = _graph.Classes[object->ClassIndex];
    // Opened before any member is resolved, so that a member referring to the root is reported as
    // a cycle.
    _open[_openCount++] = _graph.RootId;
    _out.ClassName = info.Name;
    // The object count is a rough guess at the number of list items; the cap keeps a large graph
    // from reserving much up front, and the vector can still grow.
    _out.ListItems.reserve(std::min<std::size_t>(_graph.Objects.size(), 4096));
    _out.Members.resize(info.Members.size());
    _class = info.Name;
    for (std::size_t i = 0; i < info.Members.size(); ++i) {
        const NrbfMemberInfo& member = info.Members[i];
        NrbfReadMember& decoded = _out.Members[i];
        decoded.Name = member.Name;
        decoded.Type = NrbfTypeOf(member);
        // Set before the call, since messages name the current member.
        _member = member.Name;
        if (!Member(member, _graph.ValuesOf(*object)[i], decoded.Value)) return false;
    }
    return true;
}

bool Resolver::Member(const NrbfMemberInfo& info, const NrbfSlot& slot, NrbfReadValue& out) {
    // Reference 0 means the slot itself holds the value, so a null string, list or array leaves
    // here as NrbfNull.
    if (info.Type == NrbfFormat::BinaryType::Primitive || slot.Reference == 0) {
        out = std::visit([](auto value) { return NrbfReadValue(value); }, slot.Value);
        return true;
    }
    if (info.Type == NrbfFormat::BinaryType::SystemClass) return List(slot.Reference, out);

    const NrbfObject* target = Follow(slot.Reference);
    if (target == nullptr) return false;
    NrbfType type = NrbfTypeOf(info);
    if (type == NrbfType::String) {
        const auto* text = std::get_if<std::string_view>(target);
        if (text == nullptr)
            return Fail(Context() + " refers to object " + std::to_string(slot.Reference) + ", which is not a string");
        // Even an empty text costs the size of a string object, so a flood of references to tiny
        // texts still uses up the budget.
        if (!Spend(sizeof(std::string) + text->size())) return false;
        out = *text;
        return true;
    }
    const auto* array = std::get_if<NrbfArrayObject>(target);
    if (array == nullptr || array->Type != type)
        return Fail(Context() + " refers to object " + std::to_string(slot.Reference) + ", which is not a " +
                    ToString(type));
    // A flat four bytes per item, whatever the item type: 1000 items cost 4000.
    if (!Spend(array->Count * 4)) return false;
    out = *array;
    return true;
}

bool Resolver::List(std::int32_t id, NrbfReadValue& out) {
    const NrbfObject* target = Follow(id);
    if (target == nullptr) return false;
    const auto* list = std::get_if<NrbfClassObject>(target);
    if (list == nullptr || !_graph.Classes[list->ClassIndex].IsStringList)
        return Fail(Context() + " refers to object " + std::to_string(id) + ", which is not a List<String>");

    const NrbfClassInfo& info = _graph.Classes[list->ClassIndex];
    const NrbfSlot* items = nullptr;
    std::int32_t size = 0;
    for (std::size_t i = 0; i < info.Members.size(); ++i) {
        const NrbfSlot& slot = _graph.ValuesOf(*list)[i];
        // Matched by name, so the order of the fields doesn't matter. Reading _size needs a slot
        // that holds an Int32, as std::get throws otherwise.
        if (info.Members[i].Name == "_items") items = &slot;
        if (info.Members[i].Name == "_size") size = std::get<std::int32_t>(slot.Value);
    }
    auto listName = [&] { return "the list " + std::to_string(id) + " (" + Context() + ")"; };
    if (items == nullptr || items->Reference == 0) return Fail(listName() + " has no item array");

    // Takes the second and last place in _open, after the root. From here on, an array or item
    // reference back to this list is a cycle.
    _open[_openCount++] = id;
    const NrbfObject* arrayObject = Follow(items->Reference);
    if (arrayObject == nullptr) return false;
    const auto* array = std::get_if<NrbfStringArrayObject>(arrayObject);
    if (array == nullptr)
        return Fail(listName() + " has object " + std::to_string(items->Reference) + " as its items, not a String[]");
    // The array may be longer than the list, as a List keeps spare capacity; it may not be
    // shorter.
    if (size < 0 || size > array->Length)
        return Fail(listName() + " has " + std::to_string(size) + " items in an array of " +
                    std::to_string(array->Length));

    std::vector<std::string_view>& strings = _out.ListItems;
    std::size_t first = strings.size();
    for (const auto& [index, stringId] : array->Items) {
        if (index >= size) break;
        // Null items are not stored, so a jump in the index marks one. With size 3 and items at 0
        // and 2, the loop stops at 2 with one string taken, and the check below reports null at
        // index 1.
        if (index != static_cast<std::int32_t>(strings.size() - first)) break;
        const NrbfObject* text = Follow(stringId);
        if (text == nullptr) return false;
        const auto* item = std::get_if<std::string_view>(text);
        if (item == nullptr)
            return Fail(listName() + " holds object " + std::to_string(stringId) + ", which is not a string");
        if (!Spend(sizeof(std::string) + item->size())) return false;
        strings.push_back(*item);
    }
    std::size_t count = strings.size() - first;
    if (count != static_cast<std::size_t>(size))
        return Fail(listName() + " holds null at index " + std::to_string(count) + "; save lists never hold null");
    // A start and a count stay right when later lists make the shared vector reallocate; pointers
    // into it would not.
    out = NrbfListView{first, count};
    // Closes the list so that another member may refer to it or to a different one. Failures skip
    // this, as they end the whole walk.
    --_openCount;
    return true;
}

} // namespace

std::string NrbfGraph::Resolve(const NrbfLimits& limits, NrbfReadView& out) const {
    out.Clear();
    Resolver resolver(*this, limits.MaxDecodedBytes, out);
    if (resolver.Record()) return {};
    // Members and list items resolved before the failure are dropped, so a caller never sees half
    // a record.
    out.Clear();
    return resolver.Error();
}

} // namespace engine
