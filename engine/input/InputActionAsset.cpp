/*
 * Builds input action assets from JSON and looks up maps, actions and bindings in them. FromFile
 * leads to FromText and that to FromJson, where the readers below check each entry strictly and
 * report trouble through the LoadContext; the LoadError is caught there and becomes the caller's
 * error text. Within a map, actions are read first, then bindings are matched to them, and last
 * BuildSources turns each action's bindings into the sources it evaluates. The source document is
 * kept, because Clone builds its copy by reading it again.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/reflection/JsonParse.h"
#include "engine/reflection/TypeBuilder.h"

#include "engine/reflection/JsonCheck.h"
#include "engine/reflection/LoadContext.h"
#include "engine/reflection/LoadError.h"

#include <algorithm>
#include <initializer_list>

namespace engine {

namespace {
using json = nlohmann::json;

// The object test comes first, because the key check that follows is meant for an object's keys.
void CheckEntry(const json& entry, std::initializer_list<const char*> known, LoadContext& context) {
    if (!entry.is_object()) context.Fail("expected an object");
    CheckKeys(entry, known, context);
}

// Absent and null both give an empty text. Being required rules out only the absent key, so
// callers that cannot use an empty name test for it themselves.
std::string Text(const json& entry, const char* key, LoadContext& context, bool required = false) {
    if (!entry.contains(key)) {
        if (required) context.Fail(std::string("missing \"") + key + "\"");
        return {};
    }
    PathScope scope(context, key);
    const json& value = entry[key];
    if (value.is_null()) return {};
    if (!value.is_string()) context.Fail("expected a string");
    return value.get<std::string>();
}

// Null is refused here, unlike in Text; only a missing key gives the fallback.
bool Flag(const json& entry, const char* key, bool fallback, LoadContext& context) {
    if (!entry.contains(key)) return fallback;
    PathScope scope(context, key);
    if (!entry[key].is_boolean()) context.Fail("expected true or false");
    return entry[key].get<bool>();
}

InputBinding ReadBinding(const json& entry, LoadContext& context) {
    CheckEntry(
        entry,
        {"name", "id", "path", "interactions", "processors", "groups", "action", "isComposite", "isPartOfComposite"},
        context);
    InputBinding binding;
    binding.name = Text(entry, "name", context);
    binding.id = Text(entry, "id", context);
    binding.path = Text(entry, "path", context);
    binding.interactions = Text(entry, "interactions", context);
    binding.processors = Text(entry, "processors", context);
    binding.groups = Text(entry, "groups", context);
    binding.action = Text(entry, "action", context);
    binding.isComposite = Flag(entry, "isComposite", false, context);
    binding.isPartOfComposite = Flag(entry, "isPartOfComposite", false, context);
    // BuildSources handles composites and parts in separate branches, so an entry claiming to be
    // both has no meaning.
    if (binding.isComposite && binding.isPartOfComposite) context.Fail("a binding cannot be a composite and a part");
    // Nothing here applies processors to a value, so a file that asks for them fails to load and
    // does not quietly behave differently.
    if (!binding.processors.empty()) {
        PathScope scope(context, "processors");
        context.Fail("processors are not supported ('" + binding.processors + "')");
    }
    return binding;
}

// The match is exact, including case. Each path either returns or fails, so there is no fallback
// type.
InputActionType ReadActionType(const std::string& text, LoadContext& context) {
    if (text == "Value") return InputActionType::Value;
    if (text == "Button") return InputActionType::Button;
    if (text == "PassThrough") return InputActionType::PassThrough;
    context.Fail("unknown action type '" + text + "' (Value, Button or PassThrough)");
}

// Shared by the actions of a map and standalone actions. The type must be read before
// initialStateCheck, whose default depends on it.
void ReadActionFields(const json& entry, InputAction& action, LoadContext& context) {
    action.SetName(Text(entry, "name", context, true));
    if (action.name().empty()) {
        PathScope scope(context, "name");
        context.Fail("an action needs a name");
    }
    action.id = Text(entry, "id", context);
    {
        PathScope scope(context, "type");
        // A missing type means "Value", but an explicit null reads as empty text and is refused.
        action.type = ReadActionType(entry.contains("type") ? Text(entry, "type", context) : "Value", context);
    }
    action.expectedControlType = Text(entry, "expectedControlType", context);
    static const std::vector<std::string> controls{"", "Button", "Key", "Axis", "Analog", "Vector2", "Dpad", "Stick"};
    if (std::find(controls.begin(), controls.end(), action.expectedControlType) == controls.end()) {
        PathScope scope(context, "expectedControlType");
        context.Fail("unknown control type '" + action.expectedControlType + "'");
    }
    // valueIsVector compares with "Vector2" alone, so the other two-dimensional names are folded
    // into it here.
    if (action.expectedControlType == "Dpad" || action.expectedControlType == "Stick") {
        action.expectedControlType = "Vector2";
    }
    action.interactions = Text(entry, "interactions", context);
    // The parsed values are dropped: ReadPress parses again for each source. Parsing here makes a
    // bad text fail even when no binding falls back to it.
    bool press = false;
    float pressPoint = 0.0f;
    std::string error;
    if (!ParseInteractions(action.interactions, press, pressPoint, error)) {
        PathScope scope(context, "interactions");
        context.Fail(error);
    }
    std::string processors = Text(entry, "processors", context);
    if (!processors.empty()) {
        PathScope scope(context, "processors");
        context.Fail("processors are not supported ('" + processors + "')");
    }
    // Value actions check the initial state unless told otherwise, as the InputAction constructor
    // also has it; the other types do not.
    action.initialStateCheck = Flag(entry, "initialStateCheck", action.type == InputActionType::Value, context);
}

// The action's name is added to the message, since the path alone does not tell which action
// wanted the control.
InputControl ReadControl(const InputBinding& binding, const InputAction& action, LoadContext& context) {
    PathScope scope(context, "path");
    InputControl control;
    std::string error;
    if (!InputControl::Parse(binding.path, control, error)) context.Fail(error + " (action '" + action.name() + "')");
    return control;
}

// A binding's interactions replace the action's as a whole and are not merged: with
// "Press(pressPoint=0.6)" on the action and plain "Press" on the binding, the press point is the
// default 0.5.
void ReadPress(const InputBinding& binding, const InputAction& action, InputActionSource& source,
               LoadContext& context) {
    std::string error;
    const std::string& text = binding.interactions.empty() ? action.interactions : binding.interactions;
    if (!ParseInteractions(text, source.press, source.pressPoint, error)) {
        PathScope scope(context, "interactions");
        context.Fail(error + " (action '" + action.name() + "')");
    }
}

// "2DVector(mode=2)" splits into the kind "2DVector" and the rest "(mode=2)", which selects
// Analog. Without brackets the mode is DigitalNormalized.
InputActionSource::CompositeMode ReadComposite(const std::string& path, LoadContext& context) {
    PathScope scope(context, "path");
    std::string kind = path.substr(0, path.find('('));
    if (kind != "2DVector" && kind != "Dpad") context.Fail("unknown composite '" + path + "' (2DVector)");
    if (kind.size() == path.size()) return InputActionSource::CompositeMode::DigitalNormalized;
    static const std::vector<std::pair<std::string, InputActionSource::CompositeMode>> modes{
        {"(mode=0)", InputActionSource::CompositeMode::DigitalNormalized},
        {"(mode=1)", InputActionSource::CompositeMode::Digital},
        {"(mode=2)", InputActionSource::CompositeMode::Analog},
    };
    // The rest is compared as exact text, so even an added space makes the parameters unknown.
    for (const auto& [text, mode] : modes) {
        if (path.substr(kind.size()) == text) return mode;
    }
    context.Fail("unknown composite parameters in '" + path + "'");
}

// Turns an action's bindings (with their indices in the file's list) into its value sources.
void BuildSources(InputAction& action, const std::vector<std::pair<std::size_t, InputBinding>>& bindings,
                  LoadContext& context) {
    // The order must match the parts array of InputActionSource, because a name's position here
    // becomes the index there.
    static const std::vector<std::string> partNames{"up", "down", "left", "right"};
    std::size_t composite = 0; // 1 + index of the open composite among the sources
    for (const auto& [index, binding] : bindings) {
        PathScope scope(context, index);
        if (binding.isComposite) {
            InputActionSource source;
            source.name = binding.name;
            source.bindingIndex = static_cast<int>(index);
            source.composite = true;
            source.mode = ReadComposite(binding.path, context);
            ReadPress(binding, action, source, context);
            // An action that names no control type accepts a composite as well; only a named
            // scalar type rules it out.
            if (!action.valueIsVector() && !action.expectedControlType.empty()) {
                context.Fail("a 2-D composite cannot drive '" + action.name() + "', which expects " +
                             action.expectedControlType);
            }
            action.AddSource(std::move(source));
            // Kept as a number and not a pointer, because adding sources may move the vector's
            // elements. After the first source it is 1, and parts go to sources()[0].
            composite = action.sources().size();
            continue;
        }
        if (binding.isPartOfComposite) {
            // Zero means no composite is open, either because none came yet or because a plain
            // binding closed it.
            if (!composite) context.Fail("composite part '" + binding.name + "' follows no composite");
            auto part = std::find(partNames.begin(), partNames.end(), binding.name);
            if (part == partNames.end()) {
                PathScope nameScope(context, "name");
                context.Fail("unknown composite part '" + binding.name + "' (up, down, left or right)");
            }
            InputControl control = ReadControl(binding, action, context);
            // ReadValue takes each part through ReadScalar, so a control that gives a vector
            // cannot serve as one.
            if (control.kind() != ControlValueKind::Scalar) {
                PathScope pathScope(context, "path");
                context.Fail("composite part '" + binding.path + "' must be a button or an axis");
            }
            // A part may be bound several times, for example W and the up arrow both as "up"; the
            // controls add up in the list and ReadValue takes the strongest.
            action.sources()[composite - 1].parts[static_cast<std::size_t>(part - partNames.begin())].push_back(
                std::move(control));
            continue;
        }
        // Any plain binding ends the open composite, even the unbound slot skipped on the next
        // line, so parts must directly follow their composite within the action's list.
        composite = 0;
        if (binding.path.empty()) continue; // an unbound slot, as editors leave them
        InputActionSource source;
        source.name = binding.path;
        source.bindingIndex = static_cast<int>(index);
        source.control = ReadControl(binding, action, context);
        ReadPress(binding, action, source, context);
        bool vector = source.control.kind() == ControlValueKind::Vector2;
        // Only vector against scalar is compared: "Button", "Key", "Axis" and "Analog" are treated
        // alike, and an empty type takes either.
        if (!action.expectedControlType.empty() && vector != action.valueIsVector()) {
            PathScope pathScope(context, "path");
            context.Fail("control '" + binding.path + "' does not give the " + action.expectedControlType +
                         " that action '" + action.name() + "' expects");
        }
        action.AddSource(std::move(source));
    }
}

// Fills a new map in two passes, since a binding can be matched to its action only once all
// actions are known.
void ReadMap(const json& entry, InputActionMap& map, LoadContext& context) {
    CheckEntry(entry, {"name", "id", "actions", "bindings"}, context);
    map.name = Text(entry, "name", context, true);
    // FindAction splits "map/action" at the first slash, so a map with a slash in its name could
    // not be reached that way.
    if (map.name.empty() || map.name.find('/') != std::string::npos) {
        PathScope scope(context, "name");
        context.Fail("a map needs a name without '/'");
    }
    map.id = Text(entry, "id", context);
    // Static, so that the references below stay valid when a key is absent; a missing list then
    // reads as an empty one.
    static const json empty = json::array();
    const json& actions = entry.contains("actions") ? entry["actions"] : empty;
    const json& bindings = entry.contains("bindings") ? entry["bindings"] : empty;
    {
        PathScope scope(context, "actions");
        if (!actions.is_array()) context.Fail("expected an array");
        for (std::size_t i = 0; i < actions.size(); ++i) {
            PathScope item(context, i);
            CheckEntry(actions[i],
                       {"name", "id", "type", "expectedControlType", "processors", "interactions", "initialStateCheck"},
                       context);
            auto action = std::make_unique<InputAction>();
            ReadActionFields(actions[i], *action, context);
            // Checked before the action is added, or it would find itself.
            if (map.FindAction(action->name())) context.Fail("action '" + action->name() + "' appears twice");
            map.AddAction(std::move(action));
        }
    }
    PathScope scope(context, "bindings");
    if (!bindings.is_array()) context.Fail("expected an array");
    // Runs parallel to map.actions(): the entry at a position holds the bindings of the action at
    // that position, each with its index in the file's list.
    std::vector<std::vector<std::pair<std::size_t, InputBinding>>> perAction(map.actions().size());
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        PathScope item(context, i);
        InputBinding binding = ReadBinding(bindings[i], context);
        // A binding may refer to its action by name or by id. An empty id is left out, or a
        // binding without an action would match the first action that has no id.
        auto it = std::find_if(map.actions().begin(), map.actions().end(), [&](const auto& a) {
            return a->name() == binding.action || (!a->id.empty() && a->id == binding.action);
        });
        if (it == map.actions().end()) {
            PathScope actionScope(context, "action");
            context.Fail("binding names unknown action '" + binding.action + "' of map '" + map.name + "'");
        }
        // An early test that the same action already has some binding; BuildSources then checks
        // that a composite is really open.
        if (binding.isPartOfComposite &&
            (i == 0 || perAction[static_cast<std::size_t>(it - map.actions().begin())].empty())) {
            context.Fail("composite part '" + binding.name + "' follows no composite");
        }
        // Each entry is stored or ends the load, so in a newly read map an entry's file index is
        // also its place in this list. The action's own list holds only its share, where places
        // differ.
        map.bindings().push_back(binding);
        (*it)->bindings().push_back(binding);
        perAction[static_cast<std::size_t>(it - map.actions().begin())].push_back({i, binding});
    }
    // Built per action after grouping, so bindings of another action lying between a composite and
    // its parts do not close it.
    for (std::size_t a = 0; a < map.actions().size(); ++a) BuildSources(*map.actions()[a], perAction[a], context);
}
} // namespace

// Returns the finished asset or null with the error set; on failure the half-built asset is
// released with its pointer. The version and control schemes may be absent, the name and maps may
// not.
std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(const json& document, const std::string& file,
                                                             std::string& error) {
    LoadContext context(file, nullptr);
    auto asset = std::make_unique<InputActionAsset>();
    try {
        CheckEntry(document, {"name", "version", "maps", "controlSchemes"}, context);
        asset->SetName(Text(document, "name", context, true));
        if (document.contains("version")) {
            PathScope scope(context, "version");
            if (!document["version"].is_number_integer() || document["version"].get<int>() != kVersion) {
                context.Fail("unsupported version (expected " + std::to_string(kVersion) + ")");
            }
        }
        if (document.contains("controlSchemes")) {
            PathScope scope(context, "controlSchemes");
            if (!document["controlSchemes"].is_array()) context.Fail("expected an array");
            // Only the scheme names are kept. Other keys of a scheme are not checked or reported,
            // unlike those of maps and actions.
            for (std::size_t i = 0; i < document["controlSchemes"].size(); ++i) {
                PathScope item(context, i);
                const json& scheme = document["controlSchemes"][i];
                if (!scheme.is_object() || !scheme.contains("name") || !scheme["name"].is_string()) {
                    context.Fail("a control scheme needs a name");
                }
                asset->controlSchemes.push_back(scheme["name"].get<std::string>());
            }
        }
        if (!document.contains("maps")) context.Fail("missing \"maps\"");
        PathScope scope(context, "maps");
        const json& maps = document["maps"];
        if (!maps.is_array()) context.Fail("expected an array");
        for (std::size_t i = 0; i < maps.size(); ++i) {
            PathScope item(context, i);
            auto map = std::make_unique<InputActionMap>();
            // The map keeps a plain pointer back to the asset, which Contains relies on. It stays
            // good when the unique_ptr is returned, as the asset itself does not move.
            map->SetAsset(asset.get());
            ReadMap(maps[i], *map, context);
            if (asset->FindActionMap(map->name)) context.Fail("map '" + map->name + "' appears twice");
            asset->_maps.push_back(std::move(map));
        }
    } catch (const LoadError& e) {
        error = e.what();
        return nullptr;
    }
    // Stored only after a complete read, so Clone starts from a document that has already passed
    // every check.
    asset->_source = document;
    return asset;
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromText(std::string_view text, const std::string& file,
                                                             std::string& error) {
    json document;
    if (!ParseJson(text, file, document, error)) return nullptr;
    return FromJson(document, file, error);
}

// Only a missing file gets its message here; for other read failures the text set by
// ReadContentFile stands.
std::unique_ptr<InputActionAsset> InputActionAsset::FromFile(const std::filesystem::path& file,
                                                             const std::string& shownName, std::string& error) {
    std::string text;
    bool missing = false;
    if (!ReadContentFile(file, shownName, text, error, missing)) {
        if (missing) error = "actions file '" + shownName + "' not found";
        return nullptr;
    }
    return FromText(text, shownName, error);
}

// The copy is read anew from the source document, so it has its own maps and actions, none of the
// callbacks added to this asset, and no changes made to its bindings since loading. Name, path,
// type, binding mask and devices live outside the document and are carried over by hand.
std::unique_ptr<InputActionAsset> InputActionAsset::Clone() const {
    std::string error;
    // An asset made without a file (an empty data asset) copies to an empty one.
    auto copy = _source.is_null() ? nullptr : FromJson(_source, path(), error);
    if (!copy) copy = std::make_unique<InputActionAsset>();
    copy->SetName(name());
    copy->SetPath(path());
    copy->SetType(type());
    copy->bindingMask = bindingMask;
    copy->devices = devices;
    return copy;
}

// Goes by name or id, in file order. An empty id is passed over, so searching for an empty text
// cannot hit a map that merely lacks one.
InputActionMap* InputActionAsset::FindActionMap(std::string_view mapName) const {
    for (const auto& map : _maps) {
        if (map->name == mapName || (!map->id.empty() && map->id == mapName)) return map.get();
    }
    return nullptr;
}

// A plain name found in several maps gives the action of the first; "map/action" is the way to
// reach a later one.
InputAction* InputActionAsset::FindAction(std::string_view nameOrPath) const {
    auto slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        // "Attack/Fire" is an action name too: try the map split first, then whole names.
        if (InputActionMap* map = FindActionMap(nameOrPath.substr(0, slash))) {
            if (InputAction* action = map->FindAction(nameOrPath.substr(slash + 1))) return action;
        }
    }
    for (const auto& map : _maps) {
        if (InputAction* action = map->FindAction(nameOrPath)) return action;
    }
    return nullptr;
}

// Empty mask fields match anything, so a wholly empty mask finds the first binding. The index runs
// on across maps: if the first map has 3 bindings, the second binding of the next map is 4. With
// no match the result is -1 and a null action.
int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
    int index = 0;
    for (const auto& map : _maps) {
        for (const InputBinding& binding : map->bindings()) {
            bool matches = (mask.path.empty() || mask.path == binding.path) &&
                           (mask.name.empty() || mask.name == binding.name) &&
                           (mask.action.empty() || mask.action == binding.action);
            if (matches) {
                action = map->FindAction(binding.action);
                return index;
            }
            ++index;
        }
    }
    action = nullptr;
    return -1;
}

// Goes by the owning map's asset and not by name, so an action of the same name in a clone is not
// contained, nor is one without a map.
bool InputActionAsset::Contains(const InputAction* action) const {
    return action && action->actionMap() && action->actionMap()->asset() == this;
}

// The pointers are borrowed; the maps keep ownership, so they must not outlive the asset.
std::vector<InputAction*> InputActionAsset::actions() const {
    std::vector<InputAction*> all;
    for (const auto& map : _maps) {
        for (const auto& action : map->actions()) all.push_back(action.get());
    }
    return all;
}

void InputActionAsset::Enable() {
    for (auto& map : _maps) map->Enable();
}

void InputActionAsset::Disable() {
    for (auto& map : _maps) map->Disable();
}

// One enabled map is enough, so true does not mean that all maps are on.
bool InputActionAsset::enabled() const {
    return std::any_of(_maps.begin(), _maps.end(), [](const auto& map) { return map->enabled(); });
}

// Reads an action that carries its own bindings and belongs to no map. The lists are emptied
// first, so reading into an action already in use replaces its bindings and does not add to them.
void ReadStandaloneAction(const json& entry, InputAction& action, LoadContext& context) {
    CheckEntry(
        entry,
        {"name", "id", "type", "expectedControlType", "processors", "interactions", "initialStateCheck", "bindings"},
        context);
    ReadActionFields(entry, action, context);
    action.bindings().clear();
    action.sources().clear();
    std::vector<std::pair<std::size_t, InputBinding>> bindings;
    if (entry.contains("bindings")) {
        PathScope scope(context, "bindings");
        if (!entry["bindings"].is_array()) context.Fail("expected an array");
        for (std::size_t i = 0; i < entry["bindings"].size(); ++i) {
            PathScope item(context, i);
            InputBinding binding = ReadBinding(entry["bindings"][i], context);
            // Whatever action the entry names is overwritten, since these bindings can belong only
            // to this one.
            binding.action = action.name();
            action.bindings().push_back(binding);
            bindings.push_back({i, binding});
        }
        BuildSources(action, bindings, context);
    }
}

void InputActionAsset::Reflect(TypeRegistry& registry) { registry.Add<InputActionAsset, Asset>("InputActionAsset"); }

} // namespace engine
