/*
 * Turns the JSON form of an event field into bound PersistentCalls in two stages.
 * LoadPersistentCalls checks the shape of each entry at once and defers the binding; the deferred
 * step finds the target, chooses one of its reflected methods and hands the result over through
 * add. PickOverload chooses by the JSON type of a static argument, and StaticArgument then
 * converts it to the kind that method takes. The code counts on Fail not returning, since the
 * lines after it use the value it has just rejected.
 */
#include "engine/object/Event.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/JsonCheck.h"

#include <nlohmann/json.hpp>

namespace engine::detail {

namespace {
// The kind comes from the chosen method, not from the JSON: a 3 meant for a method that takes only
// a float arrives here as Float and goes through ReadFloat.
Value StaticArgument(const nlohmann::json& arg, ValueKind kind, LoadContext& context) {
    switch (kind) {
    case ValueKind::Bool:
        if (!arg.is_boolean()) context.Fail("expected true or false");
        return Value(arg.get<bool>());
    case ValueKind::Int:
        if (!arg.is_number_integer()) context.Fail("expected an integer");
        return Value(arg.get<int>());
    case ValueKind::Float:
        return Value(ReadFloat(arg, context));
    case ValueKind::String:
        if (!arg.is_string()) context.Fail("expected a string");
        return Value(arg.get<std::string>());
    case ValueKind::Vector2:
        return Value(ReadVector(arg, context, 2, 2).xy());
    case ValueKind::Vector3:
        return Value(ReadVector(arg, context, 2, 3));
    case ValueKind::Color:
        return Value(ReadColor(arg, context));
    case ValueKind::Object: {
        if (!arg.is_object() || !arg.contains("ref") || !arg["ref"].is_string()) {
            context.Fail("expected {\"ref\": \"#id\" or an asset path}");
        }
        std::string reference = arg["ref"].get<std::string>();
        // An empty ref gives a null object argument, a leading # names an object by id, and other
        // text is read as an asset path.
        if (reference.empty()) return Value(static_cast<Object*>(nullptr));
        if (reference[0] == '#') return Value(ResolveReference(reference, nullptr, context));
        return Value(ReadAsset(reference, nullptr, context));
    }
    case ValueKind::None:
        break;
    }
    context.Fail("unsupported argument");
}

// Which kind a static argument in the file asks for, among a method's one-parameter overloads.
const MethodInfo* PickOverload(const std::vector<const MethodInfo*>& candidates, const nlohmann::json& arg) {
    // Only methods with exactly one parameter count, and the first match in the candidates' order
    // wins.
    auto find = [&](ValueKind kind) -> const MethodInfo* {
        for (const MethodInfo* m : candidates) {
            if (m->parameters.size() == 1 && m->parameters[0] == kind) return m;
        }
        return nullptr;
    };
    if (arg.is_boolean()) return find(ValueKind::Bool);
    // Tested before is_number, which is true for integers as well: 5 prefers an int overload and
    // falls back to float, while 5.5 can match only float.
    if (arg.is_number_integer()) {
        const MethodInfo* m = find(ValueKind::Int);
        return m ? m : find(ValueKind::Float);
    }
    if (arg.is_number()) return find(ValueKind::Float);
    if (arg.is_string()) {
        // Text goes to a string overload if there is one, so it can mean a colour only for a
        // method without one.
        const MethodInfo* m = find(ValueKind::String);
        return m ? m : find(ValueKind::Color);
    }
    if (arg.is_object()) return find(ValueKind::Object);
    // The length decides: two elements fit only Vector2, three prefer Vector3 over Color, four fit
    // only Color, and other lengths match nothing.
    if (arg.is_array()) {
        if (arg.size() == 2) return find(ValueKind::Vector2);
        if (arg.size() == 3) {
            const MethodInfo* m = find(ValueKind::Vector3);
            return m ? m : find(ValueKind::Color);
        }
        if (arg.size() == 4) return find(ValueKind::Color);
    }
    return nullptr;
}
} // namespace

// A null value leaves the event without calls. Mistakes in an entry's shape are reported here,
// unknown targets and methods only when the deferred step runs.
void LoadPersistentCalls(const nlohmann::json& value, LoadContext& context, std::span<const ValueKind> payload,
                         std::function<void(PersistentCall)> add) {
    if (value.is_null()) return;
    if (!value.is_array()) context.Fail("expected an array of calls");
    // The deferred step outlives this call and the span is only a view, so it captures a copy of
    // the kinds, along with copies of the JSON entry and the target text.
    std::vector<ValueKind> payloadKinds(payload.begin(), payload.end());
    for (std::size_t i = 0; i < value.size(); ++i) {
        PathScope scope(context, i);
        const auto& call = value[i];
        if (!call.is_object() || !call.contains("target") || !call["target"].is_string() || !call.contains("method") ||
            !call["method"].is_string()) {
            context.Fail("a call needs \"target\" and \"method\" strings");
        }
        CheckKeys(call, {"target", "method", "arg"}, context);
        std::string target = call["target"].get<std::string>();
        // Refused here so that the deferred step can rely on target[0] being a real character.
        if (target.empty()) context.Fail("empty target");
        // Targets in the same file exist only once the whole file is built.
        context.Defer([call, target, payloadKinds, add](LoadContext& later) {
            Object* object =
                target[0] == '#' ? ResolveReference(target, nullptr, later) : ReadAsset(target, nullptr, later);
            // Without a reflected type there is no method table to search.
            if (!object || !object->type()) later.Fail("'" + target + "' cannot take calls");
            std::string methodName = call["method"].get<std::string>();
            auto candidates = object->type()->FindMethods(methodName);
            if (candidates.empty()) {
                later.Fail("unknown method '" + methodName + "' of " + object->type()->name);
            }
            PersistentCall bound;
            bound.target = object;
            if (call.contains("arg")) {
                // The result has exactly one parameter, which is what makes parameters[0] valid
                // below.
                bound.method = PickOverload(candidates, call["arg"]);
                if (!bound.method) later.Fail("no overload of '" + methodName + "' takes " + call["arg"].dump());
                PathScope argScope(later, "arg");
                bound.argument = StaticArgument(call["arg"], bound.method->parameters[0], later);
                bound.hasStaticArgument = true;
            } else {
                // A method taking the exact payload wins over one taking nothing. For an event
                // carrying a float, Foo(float) is bound before Foo(), and Event::Invoke later
                // tells them apart by whether the parameter list is empty.
                bound.method = object->type()->FindMethod(methodName, payloadKinds);
                if (!bound.method) bound.method = object->type()->FindMethod(methodName, {});
                if (!bound.method) {
                    later.Fail("'" + methodName + "' of " + object->type()->name +
                               " takes neither this event's payload nor nothing; give an \"arg\"");
                }
            }
            // For an event field, add writes through a raw pointer to the Event, so that Event
            // must stay at its address until the deferred steps have run.
            add(std::move(bound));
        });
    }
}

} // namespace engine::detail
