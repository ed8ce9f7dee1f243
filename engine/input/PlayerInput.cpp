/*
 * Gives a component its own copy of an action asset and passes the actions' callbacks on to the
 * responses set up in the scene. Awake makes the copy, picks the default map and hooks the
 * responses; enabling and disabling the component then switches the input on and off. While
 * _current is null the whole copy is switched, otherwise activation enables just that map.
 */
#include "engine/input/PlayerInput.h"

#include "engine/input/InputFields.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

void PlayerInputActionEvent::Reflect(TypeBuilder<PlayerInputActionEvent>& builder) {
    builder.Field("actionName", &PlayerInputActionEvent::actionName)
        .Field("response", &PlayerInputActionEvent::response);
}

void PlayerInput::Reflect(TypeRegistry& registry) {
    registry.Add<PlayerInput, Behaviour>("PlayerInput")
        .Field("actions", &PlayerInput::actions)
        .Field("defaultActionMap", &PlayerInput::defaultActionMap)
        .CustomField("actionEvents",
                     [](PlayerInput& self, const nlohmann::json& value, LoadContext& context) {
                         FieldCodec<std::vector<PlayerInputActionEvent>>::Load(self.actionEvents, value, context);
                         // The asset may be read after this field: check the names once all are in.
                         PlayerInput* target = &self;
                         context.Defer([target](LoadContext& later) {
                             if (!target->actions) return;
                             for (std::size_t i = 0; i < target->actionEvents.size(); ++i) {
                                 const std::string& name = target->actionEvents[i].actionName;
                                 if (!target->actions->FindAction(name)) {
                                     PathScope scope(later, i);
                                     later.Fail("unknown action '" + name + "' in '" + target->actions->path() + "'");
                                 }
                             }
                         });
                     })
        .Method("ActivateInput", &PlayerInput::ActivateInput)
        .Method("DeactivateInput", &PlayerInput::DeactivateInput)
        .Method("SwitchCurrentActionMap", &PlayerInput::SwitchCurrentActionMap);
}

void PlayerInput::Awake() {
    if (!actions) return;
    // Enabling or disabling maps on a clone leaves the shared asset and other components using it
    // alone.
    _copy = actions->Clone();
    _current = defaultActionMap.empty() ? nullptr : _copy->FindActionMap(defaultActionMap);
    if (!defaultActionMap.empty() && !_current) {
        Log::Error("PlayerInput on '" + gameObject().name() + "': no action map '" + defaultActionMap + "'");
    }
    for (const PlayerInputActionEvent& event : actionEvents) {
        InputAction* action = _copy->FindAction(event.actionName);
        if (!action) continue;
        // The callbacks keep this pointer into actionEvents, so the list must not grow, shrink or
        // be reordered after Awake.
        const PlayerInputActionEvent* wired = &event;
        auto deliver = [this, wired](const InputCallbackContext& context) { Deliver(*wired, context); };
        action->started.Add(this, deliver);
        action->performed.Add(this, deliver);
        action->canceled.Add(this, deliver);
        _hooks.push_back({action, wired});
    }
}

void PlayerInput::Deliver(const PlayerInputActionEvent& event, const InputCallbackContext& context) {
    event.response.Invoke(context);
}

void PlayerInput::OnEnable() { ActivateInput(); }
void PlayerInput::OnDisable() { DeactivateInput(); }

void PlayerInput::ActivateInput() {
    if (!_copy) return;
    if (_current)
        _current->Enable();
    else
        _copy->Enable();
}

void PlayerInput::DeactivateInput() {
    // Disabling the whole copy covers whichever map is current.
    if (_copy) _copy->Disable();
}

// An unknown name is logged and leaves the current map as it was, because the lookup comes before
// anything is disabled.
void PlayerInput::SwitchCurrentActionMap(std::string mapName) {
    if (!_copy) return;
    InputActionMap* next = _copy->FindActionMap(mapName);
    if (!next) {
        Log::Error("PlayerInput on '" + gameObject().name() + "': no action map '" + mapName + "'");
        return;
    }
    bool active = isActiveAndEnabled();
    // Without a current map, ActivateInput enabled every map, so all of them must go off before
    // one is chosen.
    if (_current)
        _current->Disable();
    else
        _copy->Disable();
    _current = next;
    // On an inactive component the choice is only remembered; OnEnable enables the map later
    // through ActivateInput.
    if (active) _current->Enable();
}

} // namespace engine
