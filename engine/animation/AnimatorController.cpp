/*
 * Turns a *.controller.json document into the state machine that animators run. The loader
 * registered for that suffix calls Load, which parses the file and hands the document to Read.
 * Read fills parameters, then states, then transitions, and that order is required: conditions and
 * transitions name earlier entries and are stored as indexes into those lists. A fault in any
 * helper is thrown as a LoadError with the context's path, and Load turns it into error text and a
 * null result.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/reflection/JsonParse.h"
#include "engine/reflection/TypeBuilder.h"

#include "engine/animation/AnimationClip.h"
#include "engine/asset/AssetRegistry.h"
#include "engine/reflection/JsonCheck.h"
#include "engine/reflection/LoadContext.h"
#include "engine/reflection/LoadError.h"
#include "engine/reflection/TypeRegistry.h"

#include <nlohmann/json.hpp>

namespace engine {

// A linear search giving the index that transitions and defaultState store, or -1. Read relies on
// the -1 to detect both unknown and repeated names.
int AnimatorController::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Conditions keep this index rather than the name, so the parameter list must not be reordered
// once transitions have been read.
int AnimatorController::FindParameter(const std::string& name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

namespace {
// A failure at a key of the object being read: the key joins the context's path for the message.
[[noreturn]] void FailAt(LoadContext& context, const std::string& key, const std::string& what) {
    PathScope scope(context, key);
    context.Fail(what);
}

// Matches the exact, case-sensitive spelling. On false, out is left untouched and the caller
// reports the bad text.
bool ReadMode(const std::string& text, AnimatorController::ConditionMode& out) {
    using Mode = AnimatorController::ConditionMode;
    static const std::pair<const char*, Mode> kModes[] = {{"Equals", Mode::Equals},   {"NotEqual", Mode::NotEqual},
                                                          {"Greater", Mode::Greater}, {"Less", Mode::Less},
                                                          {"If", Mode::If},           {"IfNot", Mode::IfNot}};
    for (const auto& [name, mode] : kModes) {
        if (text == name) {
            out = mode;
            return true;
        }
    }
    return false;
}

// The way a default is written picks the parameter's type: 0 makes an Int, 0.0 a Float, true a
// Bool and "trigger" a Trigger. Every default is kept as a float, so true becomes 1.0.
void ReadParameters(const nlohmann::json& value, AnimatorController& out, LoadContext& context) {
    PathScope scope(context, "parameters");
    if (!value.is_object()) context.Fail("expected {\"name\": default value}");
    // A nlohmann::json object iterates in key order, not file order: {"Speed": 0.0, "AnimState":
    // 0} puts AnimState at index 0 and Speed at 1.
    for (const auto& [name, initial] : value.items()) {
        AnimatorController::Parameter p;
        p.name = name;
        if (initial.is_boolean()) {
            p.type = AnimatorController::ParameterType::Bool;
            // The integer test has to come before is_number, which is also true for integers and
            // would make every Int a Float.
            p.defaultValue = initial.get<bool>() ? 1.0f : 0.0f;
        } else if (initial.is_number_integer()) {
            p.type = AnimatorController::ParameterType::Int;
            p.defaultValue = static_cast<float>(initial.get<int>());
        } else if (initial.is_number()) {
            p.type = AnimatorController::ParameterType::Float;
            PathScope at(context, name);
            p.defaultValue = ExpectFloat(initial, context);
        } else if (initial.is_string() && initial.get<std::string>() == "trigger") {
            // A trigger keeps the defaultValue of 0, so it starts unset.
            p.type = AnimatorController::ParameterType::Trigger;
        } else {
            FailAt(context, name, "expected an integer, a number, true/false or \"trigger\"");
        }
        out.parameters.push_back(p);
    }
}

// Needs out.parameters to be complete, since the parameter's name is resolved here and its type
// decides the default mode.
void ReadCondition(const nlohmann::json& c, AnimatorController& out, AnimatorController::Transition& t,
                   LoadContext& context) {
    if (!c.is_object() || !c.contains("parameter") || !c["parameter"].is_string()) {
        context.Fail("expected {\"parameter\", \"mode\", \"value\"}");
    }
    CheckKeys(c, {"parameter", "mode", "value"}, context);
    AnimatorController::Condition condition;
    condition.parameter = out.FindParameter(c["parameter"].get<std::string>());
    if (condition.parameter < 0) {
        FailAt(context, "parameter", "unknown parameter '" + c["parameter"].get<std::string>() + "'");
    }
    auto type = out.parameters[static_cast<std::size_t>(condition.parameter)].type;
    bool flag = type == AnimatorController::ParameterType::Bool || type == AnimatorController::ParameterType::Trigger;
    // Without a "mode", a Bool or Trigger is tested with If and a number with Equals.
    // {"parameter": "Grounded"} on a Bool thus becomes If, while {"parameter": "AnimState",
    // "value": 4} on an Int becomes Equals with threshold 4.
    std::string mode = flag ? "If" : "Equals";
    if (c.contains("mode")) {
        PathScope at(context, "mode");
        mode = ExpectString(c["mode"], context);
    }
    if (!ReadMode(mode, condition.mode)) FailAt(context, "mode", "unknown mode '" + mode + "'");
    // When "value" is absent the threshold stays 0, so a bare numeric condition compares with 0.
    if (c.contains("value")) {
        PathScope at(context, "value");
        condition.threshold = ExpectFloat(c["value"], context);
    }
    t.conditions.push_back(condition);
}

// Needs every state to be read already, because "from" and "to" become state indexes. Only "to" is
// required; each absent key keeps the default of the Transition struct.
void ReadTransition(const nlohmann::json& entry, AnimatorController& out, LoadContext& context) {
    if (!entry.is_object()) context.Fail("expected a transition object");
    CheckKeys(entry, {"from", "to", "hasExitTime", "exitTime", "canTransitionToSelf", "conditions"}, context);
    AnimatorController::Transition t;
    if (entry.contains("from")) {
        PathScope at(context, "from");
        std::string from = ExpectString(entry["from"], context);
        // Both "Any" and a missing "from" leave t.from at -1, the mark for any state. Another name
        // must be found, or a misspelling would silently become an any-state transition.
        if (from != "Any") {
            t.from = out.FindState(from);
            if (t.from < 0) context.Fail("unknown state '" + from + "'");
        }
    }
    // FailAt does not return, so the lines below can rely on "to" being a string.
    if (!entry.contains("to") || !entry["to"].is_string()) FailAt(context, "to", "expected a state name");
    t.to = out.FindState(entry["to"].get<std::string>());
    if (t.to < 0) FailAt(context, "to", "unknown state '" + entry["to"].get<std::string>() + "'");
    // An absent key returns before the PathScope is made and leaves the struct's default in place.
    auto readBool = [&](const char* key, bool& into) {
        if (!entry.contains(key)) return;
        PathScope at(context, key);
        into = ExpectBool(entry[key], context);
    };
    readBool("hasExitTime", t.hasExitTime);
    readBool("canTransitionToSelf", t.canTransitionToSelf);
    if (entry.contains("exitTime")) {
        PathScope at(context, "exitTime");
        t.exitTime = ExpectFloat(entry["exitTime"], context);
    }
    if (entry.contains("conditions")) {
        PathScope inConditions(context, "conditions");
        const nlohmann::json& conditions = entry["conditions"];
        if (!conditions.is_array()) context.Fail("expected an array");
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            PathScope at(context, i);
            ReadCondition(conditions[i], out, t, context);
        }
    }
    out.transitions.push_back(std::move(t));
}
} // namespace

// Appends to the controller's lists as it goes, so it expects a freshly made controller. A failure
// partway leaves it half filled, and Load then discards it.
void AnimatorController::Read(const nlohmann::json& document, AssetRegistry& assets, LoadContext& context) {
    if (!document.is_object()) context.Fail("expected an object");
    CheckKeys(document, {"parameters", "states", "defaultState", "transitions"}, context);
    if (document.contains("parameters")) ReadParameters(document["parameters"], *this, context);
    // Falling back to an empty array gives a missing "states" the same error as an empty list. At
    // least one state is therefore guaranteed, which keeps the default index 0 valid when
    // "defaultState" is absent.
    const nlohmann::json stateList = document.value("states", nlohmann::json::array());
    if (!stateList.is_array() || stateList.empty()) FailAt(context, "states", "expected a list of states");
    {
        PathScope inStates(context, "states");
        for (std::size_t i = 0; i < stateList.size(); ++i) {
            PathScope at(context, i);
            const auto& entry = stateList[i];
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
                context.Fail("expected {\"name\", \"clip\"}");
            }
            CheckKeys(entry, {"name", "clip", "speed", "loop"}, context);
            State state;
            state.name = entry["name"].get<std::string>();
            // Checked before the state is appended, so it cannot match itself. Names must be
            // unique because FindState returns the first match.
            if (FindState(state.name) >= 0) FailAt(context, "name", "state listed twice");
            if (entry.contains("clip")) {
                PathScope inClip(context, "clip");
                const auto& clip = entry["clip"];
                // A string names a clip that the asset registry owns and shares; any other value
                // is read as an inline clip that this controller owns.
                if (clip.is_string()) {
                    std::string clipError;
                    state.clip = dynamic_cast<AnimationClip*>(
                        assets.Load(clip.get<std::string>(), assets.types().Of<AnimationClip>(), clipError));
                    if (!state.clip) context.Fail(clipError);
                } else {
                    auto made = AnimationClip::FromJson(clip, assets, context);
                    made->SetName(state.name);
                    // An inline clip has no file of its own, so its path is built from the
                    // controller's file and the state: state "Idle" in "hero.controller.json"
                    // gives "hero.controller.json#Idle".
                    made->SetPath(context.file() + "#" + state.name);
                    made->SetType(assets.types().Of<AnimationClip>());
                    // The raw pointer is taken before ownership moves to _inlineClips. It stays
                    // valid as that vector grows, since only the unique_ptrs move, and lasts as
                    // long as the controller.
                    state.clip = made.get();
                    _inlineClips.push_back(std::move(made));
                }
            }
            if (entry.contains("speed")) {
                PathScope key(context, "speed");
                state.speed = ExpectFloat(entry["speed"], context);
            }
            // The clip's own setting is the default, and a state without a clip loops. The "loop"
            // key is read afterwards so that it can override either: a non-looping clip under
            // "loop": true ends up looping.
            state.loop = state.clip ? state.clip->loop : true;
            if (entry.contains("loop")) {
                PathScope key(context, "loop");
                state.loop = ExpectBool(entry["loop"], context);
            }
            states.push_back(state);
        }
    }
    // Resolved after the states are read, since it is stored as an index.
    if (document.contains("defaultState")) {
        std::string name = document["defaultState"].is_string() ? document["defaultState"].get<std::string>() : "";
        defaultState = FindState(name);
        if (defaultState < 0) FailAt(context, "defaultState", "unknown state '" + name + "'");
    }
    if (document.contains("transitions")) {
        PathScope inTransitions(context, "transitions");
        const nlohmann::json& transitionList = document["transitions"];
        if (!transitionList.is_array()) context.Fail("expected an array");
        for (std::size_t i = 0; i < transitionList.size(); ++i) {
            PathScope at(context, i);
            ReadTransition(transitionList[i], *this, context);
        }
    }
}

// Returns null with error set when the file is missing, cannot be parsed or has faulty content.
// Exceptions of both kinds end here, so callers only need to test the pointer.
std::unique_ptr<AnimatorController> AnimatorController::Load(const std::filesystem::path& file,
                                                             const std::string& relativePath, AssetRegistry& assets,
                                                             std::string& error) {
    nlohmann::json document;
    bool missing = false;
    if (!ParseJsonFile(file, relativePath, document, error, missing)) {
        if (missing) error = "animator controller '" + relativePath + "' not found";
        return nullptr;
    }
    auto controller = std::make_unique<AnimatorController>();
    LoadContext context(relativePath, &assets);
    try {
        controller->Read(document, assets, context);
    } catch (const LoadError& e) {
        error = e.what();
        return nullptr;
    } catch (const nlohmann::json::exception& e) {
        error = relativePath + ": " + context.Path() + ": " + e.what();
        return nullptr;
    }
    return controller;
}

void RegisterControllerLoader(AssetRegistry& assets) {
    // The loader is kept inside the same registry it points to, so the captured pointer lives as
    // long as the loader stored there.
    AssetRegistry* registry = &assets;
    assets.RegisterLoader(".controller.json",
                          [registry](const std::filesystem::path& file, const std::string&,
                                     std::string& error) -> std::unique_ptr<Asset> {
                              // Messages and inline clip paths use the path below the content
                              // root: root "content" and file "content/anims/hero.controller.json"
                              // give "anims/hero.controller.json".
                              std::string relative = file.lexically_relative(registry->contentRoot()).generic_string();
                              auto controller = AnimatorController::Load(file, relative, *registry, error);
                              if (!controller) return nullptr;
                              // Two stems strip the double suffix: "hero.controller.json" becomes
                              // "hero.controller", then "hero".
                              controller->SetName(file.stem().stem().string());
                              // AssetRegistry::Load compares this type with the expected one, and
                              // an asset without a type fails that test.
                              controller->SetType(registry->types().Of<AnimatorController>());
                              return controller;
                          });
}

void AnimatorController::Reflect(TypeRegistry& registry) {
    registry.Add<AnimatorController, Asset>("AnimatorController");
}

} // namespace engine
