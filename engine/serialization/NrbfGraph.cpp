#include "engine/serialization/NrbfGraph.h"

#include <algorithm>
#include <set>

namespace engine {

NrbfType NrbfTypeOf(const NrbfMemberInfo& member) {
    using NrbfFormat::BinaryType;
    using NrbfFormat::Primitive;
    switch (member.Type) {
    case BinaryType::String:
        return NrbfType::String;
    case BinaryType::SystemClass:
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
    Resolver(const NrbfGraph& graph, std::size_t budget) : _graph(graph), _budget(budget) {}

    bool Record(NrbfRecord& out);
    const std::string& Error() const { return _error; }

private:
    bool Member(const NrbfMemberInfo& info, const NrbfSlot& slot, NrbfValue& out);
    bool List(std::int32_t id, NrbfValue& out);
    const NrbfObject* Follow(std::int32_t id);
    // Charges what a copy of a text or array costs against the limit, before making the copy.
    bool Spend(std::size_t bytes) {
        if (bytes <= _budget) {
            _budget -= bytes;
            return true;
        }
        return Fail(Context() + " makes the record larger than the limit on decoded bytes");
    }
    bool Fail(std::string message) {
        _error = std::move(message);
        return false;
    }

    // The member being resolved, for messages, which are put together only when something is wrong.
    std::string Context() const { return "member '" + *_member + "' of " + *_class; }

    const NrbfGraph& _graph;
    std::size_t _budget;
    std::set<std::int32_t> _open; // objects being resolved: a reference to one of them is a cycle
    const std::string* _member = nullptr;
    const std::string* _class = nullptr;
    std::string _error;
};

const NrbfObject* Resolver::Follow(std::int32_t id) {
    if (_open.count(id)) {
        Fail(Context() + " refers back to object " + std::to_string(id) + ", which contains it (a reference cycle)");
        return nullptr;
    }
    auto found = _graph.Objects.find(id);
    if (found == _graph.Objects.end()) {
        Fail(Context() + " refers to object " + std::to_string(id) + ", which the file does not define");
        return nullptr;
    }
    return &found->second;
}

bool Resolver::Record(NrbfRecord& out) {
    auto root = _graph.Objects.find(_graph.RootId);
    if (root == _graph.Objects.end())
        return Fail("the root object " + std::to_string(_graph.RootId) + " is not in the file");
    const auto* object = std::get_if<NrbfClassObject>(&root->second);
    if (object == nullptr || _graph.Classes[object->ClassIndex].IsStringList)
        return Fail("the root object " + std::to_string(_graph.RootId) + " is not a record class");
    const NrbfClassInfo& info = _graph.Classes[object->ClassIndex];
    _open.insert(_graph.RootId);
    out.ClassName = info.Name;
    out.Members.clear();
    for (std::size_t i = 0; i < info.Members.size(); ++i) {
        const NrbfMemberInfo& member = info.Members[i];
        NrbfMember decoded{member.Name, NrbfTypeOf(member), NrbfNull{}};
        _member = &member.Name;
        _class = &info.Name;
        if (!Member(member, object->Values[i], decoded.Value)) return false;
        out.Members.push_back(std::move(decoded));
    }
    return true;
}

bool Resolver::Member(const NrbfMemberInfo& info, const NrbfSlot& slot, NrbfValue& out) {
    if (info.Type == NrbfFormat::BinaryType::Primitive || slot.Reference == 0) {
        out = std::visit([](auto value) { return NrbfValue(value); }, slot.Value);
        return true;
    }
    if (info.Type == NrbfFormat::BinaryType::SystemClass) return List(slot.Reference, out);

    const NrbfObject* target = Follow(slot.Reference);
    if (target == nullptr) return false;
    NrbfType type = NrbfTypeOf(info);
    if (type == NrbfType::String) {
        const auto* text = std::get_if<std::string>(target);
        if (text == nullptr)
            return Fail(Context() + " refers to object " + std::to_string(slot.Reference) + ", which is not a string");
        if (!Spend(sizeof(std::string) + text->size())) return false;
        out = *text;
        return true;
    }
    const auto* array = std::get_if<NrbfValue>(target);
    if (array == nullptr || !NrbfHolds(type, *array))
        return Fail(Context() + " refers to object " + std::to_string(slot.Reference) + ", which is not a " +
                    ToString(type));
    if (!Spend(NrbfDecodedBytes(*array))) return false;
    out = *array;
    return true;
}

bool Resolver::List(std::int32_t id, NrbfValue& out) {
    const NrbfObject* target = Follow(id);
    if (target == nullptr) return false;
    const auto* list = std::get_if<NrbfClassObject>(target);
    if (list == nullptr || !_graph.Classes[list->ClassIndex].IsStringList)
        return Fail(Context() + " refers to object " + std::to_string(id) + ", which is not a List<String>");

    const NrbfClassInfo& info = _graph.Classes[list->ClassIndex];
    const NrbfSlot* items = nullptr;
    std::int32_t size = 0;
    for (std::size_t i = 0; i < info.Members.size(); ++i) {
        if (info.Members[i].Name == "_items") items = &list->Values[i];
        if (info.Members[i].Name == "_size") size = std::get<std::int32_t>(list->Values[i].Value);
    }
    auto listName = [&] { return "the list " + std::to_string(id) + " (" + Context() + ")"; };
    if (items == nullptr || items->Reference == 0) return Fail(listName() + " has no item array");

    _open.insert(id);
    const NrbfObject* arrayObject = Follow(items->Reference);
    if (arrayObject == nullptr) return false;
    const auto* array = std::get_if<NrbfStringArrayObject>(arrayObject);
    if (array == nullptr)
        return Fail(listName() + " has object " + std::to_string(items->Reference) + " as its items, not a String[]");
    if (size < 0 || size > array->Length)
        return Fail(listName() + " has " + std::to_string(size) + " items in an array of " +
                    std::to_string(array->Length));

    std::vector<std::string> strings;
    // Not more than the items actually stored: the length alone may be one long run of nulls.
    strings.reserve(std::min(static_cast<std::size_t>(size), array->Items.size()));
    for (const auto& [index, stringId] : array->Items) {
        if (index >= size) break;
        if (index != static_cast<std::int32_t>(strings.size())) break;
        const NrbfObject* text = Follow(stringId);
        if (text == nullptr) return false;
        if (!std::holds_alternative<std::string>(*text))
            return Fail(listName() + " holds object " + std::to_string(stringId) + ", which is not a string");
        if (!Spend(sizeof(std::string) + std::get<std::string>(*text).size())) return false;
        strings.push_back(std::get<std::string>(*text));
    }
    if (strings.size() != static_cast<std::size_t>(size))
        return Fail(listName() + " holds null at index " + std::to_string(strings.size()) +
                    "; save lists never hold null");
    _open.erase(id);
    out = std::move(strings);
    return true;
}

} // namespace

NrbfRecordResult NrbfGraph::Resolve(const NrbfLimits& limits) const {
    NrbfRecordResult result;
    Resolver resolver(*this, limits.MaxDecodedBytes);
    if (!resolver.Record(result.Record)) {
        result.Record = {};
        result.Error = resolver.Error();
    }
    return result;
}

} // namespace engine
