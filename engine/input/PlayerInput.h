#pragma once

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class TypeRegistry;
template <class T> class TypeBuilder;

// The scene-wired response to one action: called for its started, performed and canceled phases.
struct PlayerInputActionEvent {
    std::string actionName; // "Map/Action"
    Event<InputCallbackContext> response;

    static void Reflect(TypeBuilder<PlayerInputActionEvent>& builder);
};

// One player's input: plays its own copy of an actions asset, enables the default map while the
// component is enabled, and delivers each action's phase changes to the responses wired in the
// scene. Disabling it cancels whatever was held.
class PlayerInput : public Behaviour {
public:
    InputActionAsset* actions = nullptr; // the shared asset; never enabled itself
    std::string defaultActionMap;        // empty: every map
    std::vector<PlayerInputActionEvent> actionEvents;

    // This player's copy of the asset (null before Awake or without an asset).
    InputActionAsset* playerActions() const { return _copy.get(); }
    InputActionMap* currentActionMap() const { return _current; }
    void SwitchCurrentActionMap(std::string mapName);
    void ActivateInput();
    void DeactivateInput();
    bool inputIsActive() const { return _copy && _copy->enabled(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeRegistry& registry);

private:
    struct Hook {
        InputAction* action;
        const PlayerInputActionEvent* event;
    };
    void Deliver(const PlayerInputActionEvent& event, const InputCallbackContext& context);

    std::unique_ptr<InputActionAsset> _copy;
    InputActionMap* _current = nullptr;
    std::vector<Hook> _hooks;
};

} // namespace engine
