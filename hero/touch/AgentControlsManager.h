#pragma once

#include "core/values/References.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/platform/RuntimePlatform.h"

class AgentInput;
class AgentMobileInput;
class ControlsDataSO;

namespace engine {
class PlayerInput;
class TypeRegistry;
} // namespace engine

// Switches on the hero's input components that match the control type: the touch steering for
// "mobile", the keyboard and pad input for "gamepad". A type that is no known word (none chosen
// yet, or a damaged choice) falls back to the controls record's, then to the platform's default,
// so the hero is never left without input.
class AgentControlsManager : public engine::Behaviour {
public:
    engine::Ref<AgentInput> agentInput;
    engine::Ref<AgentMobileInput> agentMobileInput;
    engine::Ref<engine::PlayerInput> playerInput;
    StringReference controlsType;
    StringReference joystickType;
    ControlsDataSO* controlsData = nullptr;
    // Set where no scene response gives the controls back once the level has opened.
    bool activateOnStart = false;
    engine::RuntimePlatform platform = engine::CurrentPlatform();

    void ActivateControls(bool active);
    void ActivateControls();
    void DisableControls();
    void UpdateGameControls() { ActivateControls(); }
    void ToggleSequenceEventControls(bool active);

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeRegistry& registry);
};
