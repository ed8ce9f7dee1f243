/*
 * Turns the compact "brain" block into literal objects and components. ExpandBrain first checks
 * and collects the state names, then builds each state with its transitions as child objects, and
 * last adds the EnemyAIBrain component for the owner. Builder carries the shared data: the known
 * names, the owner's id and the growing output. References are written as text in the form
 * "#id:Type", so objects can point at others that come later in the output.
 */
#include "enemies/ai/BrainAuthoring.h"

#include "enemies/ai/AIAbstractData.h"
#include "engine/reflection/LoadContext.h"
#include "engine/reflection/TypeRegistry.h"

#include <set>

namespace {
using nlohmann::json;

// Unknown keys fail instead of being ignored, so a misspelt key cannot pass unnoticed. Here and
// below, the code after a Fail call assumes the check held, so Fail must not return.
void OnlyKeys(const json& value, std::initializer_list<const char*> keys, engine::LoadContext& context) {
    if (!value.is_object()) context.Fail("expected an object");
    for (const auto& [key, item] : value.items()) {
        bool known = false;
        for (const char* k : keys) known = known || key == k;
        if (!known) {
            engine::PathScope scope(context, key);
            context.Fail("unknown key");
        }
    }
}

// A missing key counts as an empty list, while a key that is present with another type, null
// included, fails. The result is a reference into `value`, or to the static empty array, so
// `value` must outlive its use.
const json& ArrayAt(const json& value, const char* key, engine::LoadContext& context) {
    static const json empty = json::array();
    if (!value.contains(key)) return empty;
    engine::PathScope scope(context, key);
    if (!value[key].is_array()) context.Fail("expected an array");
    return value[key];
}

struct Builder {
    const engine::TypeRegistry& types;
    const std::string& ownerId;
    engine::LoadContext& context;
    // Has to hold the names of all states before the first State call, since a transition may lead
    // to a state further down the list.
    std::set<std::string> stateNames;
    engine::ObjectExpansion out;

    // For owner "bat" and state "Chase" the id is "bat/Chase"; the state's second transition
    // becomes "bat/Chase/1".
    std::string StateId(const std::string& name) const { return ownerId + "/" + name; }

    // "#<state id>:AIState", or null for an empty reference; an unknown name fails.
    json StateRef(const json& value) {
        if (value.is_null()) return nullptr;
        if (!value.is_string()) context.Fail("expected a state name or null");
        std::string name = value.get<std::string>();
        if (!stateNames.count(name)) context.Fail("no state named '" + name + "' in this brain");
        return "#" + StateId(name) + ":AIState";
    }

    // Checks one component entry of a type derived from `base`; returns its type name.
    std::string Part(const json& entry, const char* base, std::set<std::string>& seen) {
        OnlyKeys(entry, {"type", "enabled", "fields"}, context);
        engine::PathScope scope(context, "type");
        if (!entry.contains("type") || !entry["type"].is_string()) context.Fail("expected a type name");
        std::string name = entry["type"].get<std::string>();
        const engine::TypeInfo* type = types.Find(name);
        const engine::TypeInfo* wanted = types.Find(base);
        if (!type || !wanted || !type->IsA(*wanted)) context.Fail("'" + name + "' is not a registered " + base);
        // A reference names a component by object id and type, as in "#bat/Chase:ChaseAction", so
        // two of one type on the same object could not be told apart.
        if (!seen.insert(name).second)
            context.Fail("a second " + name + " here: write this brain literally to have two");
        return name;
    }

    void State(const json& state) {
        OnlyKeys(state, {"name", "actions", "transitions"}, context);
        std::string name = state["name"].get<std::string>();
        std::string id = StateId(name);
        json object = {{"id", id}, {"name", name}, {"parent", ownerId}, {"components", json::array()}};
        json actionRefs = json::array();
        // Made anew for each state, so different states may use the same action type.
        std::set<std::string> seen;
        const json& actions = ArrayAt(state, "actions", context);
        {
            engine::PathScope scope(context, "actions");
            for (std::size_t i = 0; i < actions.size(); ++i) {
                engine::PathScope item(context, i);
                std::string type = Part(actions[i], "AIAction", seen);
                // The entry is copied whole, so its "enabled" and "fields" carry over as written.
                object["components"].push_back(actions[i]);
                actionRefs.push_back("#" + id + ":" + type);
            }
        }
        json transitionRefs = json::array();
        // Held back until the state object is finished, because the parent must be output before
        // its children.
        std::vector<json> transitions;
        const json& list = ArrayAt(state, "transitions", context);
        engine::PathScope scope(context, "transitions");
        for (std::size_t i = 0; i < list.size(); ++i) {
            engine::PathScope item(context, i);
            transitions.push_back(Transition(list[i], id, i));
            transitionRefs.push_back("#" + transitions.back()["id"].get<std::string>() + ":AITransition");
        }
        // The AIState component comes after the actions it refers to on the same object.
        object["components"].push_back(
            {{"type", "AIState"}, {"fields", {{"actions", actionRefs}, {"transitions", transitionRefs}}}});
        out.objects.push_back(std::move(object));
        for (json& transition : transitions) out.objects.push_back(std::move(transition));
    }

    json Transition(const json& transition, const std::string& stateId, std::size_t index) {
        OnlyKeys(transition, {"decisions", "true", "false"}, context);
        // Ids follow list position, so inserting a transition shifts the ids of those after it.
        std::string id = stateId + "/" + std::to_string(index);
        json object = {{"id", id},
                       {"name", "Transition " + std::to_string(index)},
                       {"parent", stateId},
                       {"components", json::array()}};
        std::set<std::string> seen;
        const json& decisions = ArrayAt(transition, "decisions", context);
        {
            engine::PathScope scope(context, "decisions");
            for (std::size_t i = 0; i < decisions.size(); ++i) {
                engine::PathScope item(context, i);
                Part(decisions[i], "AIDecision", seen);
                object["components"].push_back(decisions[i]);
            }
        }
        json fields = json::object();
        for (const char* outcome : {"true", "false"}) {
            engine::PathScope scope(context, outcome);
            // The first letter picks the field, and a missing outcome is treated like null. For
            // owner "bat", {"true": "Chase"} gives PositiveResult "#bat/Chase:AIState" and a null
            // NegativeResult.
            fields[outcome[0] == 't' ? "PositiveResult" : "NegativeResult"] =
                StateRef(transition.value(outcome, json(nullptr)));
        }
        object["components"].push_back({{"type", "AITransition"}, {"fields", fields}});
        return object;
    }
};
} // namespace

engine::ObjectExpansion ExpandBrain(const engine::TypeRegistry& types, const nlohmann::json& value,
                                    const std::string& ownerId, engine::LoadContext& context) {
    Builder builder{types, ownerId, context, {}, {}};
    OnlyKeys(value, {"current", "default", "awake", "sequence", "states"}, context);
    const json& states = ArrayAt(value, "states", context);
    {
        engine::PathScope scope(context, "states");
        if (states.empty()) context.Fail("a brain needs at least one state");
        // First pass: only names are checked and collected, so that the second pass can resolve
        // references in either direction.
        for (std::size_t i = 0; i < states.size(); ++i) {
            engine::PathScope item(context, i);
            engine::PathScope name(context, "name");
            const json& state = states[i];
            if (!state.is_object() || !state.contains("name") || !state["name"].is_string() ||
                state["name"].get<std::string>().empty())
                context.Fail("a state needs a name");
            std::string text = state["name"].get<std::string>();
            // Both characters have a meaning in ids and references: '/' separates the levels and
            // ':' precedes the type name.
            if (text.find(':') != std::string::npos || text.find('/') != std::string::npos)
                context.Fail("a state name has no ':' or '/'");
            if (!builder.stateNames.insert(text).second) context.Fail("state '" + text + "' named twice");
        }
        // Second pass: the name set is complete and each entry is known to be an object with a
        // valid name.
        for (std::size_t i = 0; i < states.size(); ++i) {
            engine::PathScope item(context, i);
            builder.State(states[i]);
        }
    }
    json fields = json::object();
    for (auto [key, field] : {std::pair{"current", "CurrentState"}, std::pair{"default", "DefaultState"},
                              std::pair{"awake", "AwakeState"}, std::pair{"sequence", "GameSequenceState"}}) {
        // A key left out writes no field, so the component keeps its own initial value; an
        // explicit null is written as null.
        if (!value.contains(key)) continue;
        engine::PathScope scope(context, key);
        fields[field] = builder.StateRef(value[key]);
    }
    // Goes to the expansion's components and not its objects, since the brain sits on the owner
    // itself.
    builder.out.components.push_back({{"type", "EnemyAIBrain"}, {"fields", fields}});
    // The move is spelled out because a member of a local is not moved on return by itself.
    return std::move(builder.out);
}

void RegisterBrainAuthoring(engine::TypeRegistry& registry) {
    const engine::TypeRegistry& types = registry;
    // The lambda keeps a reference to the registry and looks types up when a brain is expanded, so
    // action and decision types registered after this call are still found. The registry must stay
    // at the same address.
    registry.AddObjectExpander(
        "brain", [&types](const nlohmann::json& value, const std::string& ownerId, engine::LoadContext& context) {
            return ExpandBrain(types, value, ownerId, context);
        });
}
