#pragma once

#include "engine/asset/Asset.h"
#include "engine/input/InputActionMap.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TypeRegistry;

class LoadContext;

// An actions file: maps of actions and their bindings, in the layout action-based input editors
// write ({"name", "maps": [{"name", "actions": [...], "bindings": [...]}], "controlSchemes"}).
// Every player of it works on its own copy (Clone), so enabling a map in one does not enable it
// in another.
class InputActionAsset : public Asset {
public:
    static void Reflect(TypeRegistry& registry);

    static constexpr int kVersion = 1;

    // Null with `error` naming the file and the JSON path of the bad entry.
    static std::unique_ptr<InputActionAsset> FromJson(const nlohmann::json& document, const std::string& file,
                                                      std::string& error);
    static std::unique_ptr<InputActionAsset> FromText(std::string_view text, const std::string& file,
                                                      std::string& error);
    static std::unique_ptr<InputActionAsset> FromFile(const std::filesystem::path& file, const std::string& shownName,
                                                      std::string& error);
    std::unique_ptr<InputActionAsset> Clone() const;

    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return _maps; }
    InputActionMap* FindActionMap(std::string_view mapName) const;
    // "Map/Action", or an action name looked up in every map in order.
    InputAction* FindAction(std::string_view nameOrPath) const;
    // Index of the first binding of the asset that matches the mask's non-empty path, name or
    // action, with the action it belongs to; -1 when none does.
    int FindBinding(const InputBinding& mask, InputAction*& action) const;
    bool Contains(const InputAction* action) const;
    std::vector<InputAction*> actions() const; // every action, map by map

    void Enable();
    void Disable();
    bool enabled() const;

    // Kept for the players that ask; the game's assets use no masks, device lists or schemes.
    std::optional<InputBinding> bindingMask;
    std::optional<std::vector<int>> devices;
    std::vector<std::string> controlSchemes;

    const nlohmann::json& source() const { return _source; }

private:
    std::vector<std::unique_ptr<InputActionMap>> _maps;
    nlohmann::json _source;
};

// Reads one action with its own bindings, as a component field holds it:
// {"name", "type", "expectedControlType", "interactions", "initialStateCheck", "bindings": [...]}.
void ReadStandaloneAction(const nlohmann::json& json, InputAction& action, LoadContext& context);

} // namespace engine
