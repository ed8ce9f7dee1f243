/*
 * Puts either the touch component or the keyboard and pad components in charge of the hero, never
 * both. Awake fills the references that are unset, and Start switches everything off and, with
 * activateOnStart, on again. After that callers go through ActivateControls, DisableControls or
 * the sequence toggle. The type is worked out anew on each activation and not kept here, so a
 * changed choice takes effect at the next call.
 */
#include "hero/touch/AgentControlsManager.h"

#include "core/data/ControlsDataSO.h"
#include "core/saves/SaveSystem.h"
#include "engine/Runtime.h"
#include "engine/input/PlayerInput.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/input/AgentInput.h"
#include "hero/touch/AgentMobileInput.h"
#include "hero/touch/ControlTypes.h"

void AgentControlsManager::Reflect(engine::TypeRegistry& registry) {
    using Self = AgentControlsManager;
    registry.Add<AgentControlsManager, engine::Behaviour>("AgentControlsManager")
        .Field("agentInput", &Self::agentInput)
        .Field("agentMobileInput", &Self::agentMobileInput)
        .Field("playerInput", &Self::playerInput)
        .Field("controlsType", &Self::controlsType)
        .Field("joystickType", &Self::joystickType)
        .Field("controlsData", &Self::controlsData)
        .Field("activateOnStart", &Self::activateOnStart)
        .Method("ActivateControls", static_cast<void (Self::*)(bool)>(&Self::ActivateControls))
        .Method("ActivateControls", static_cast<void (Self::*)()>(&Self::ActivateControls))
        .Method("DisableControls", &Self::DisableControls)
        .Method("UpdateGameControls", &Self::UpdateGameControls)
        .Method("ToggleSequenceEventControls", &Self::ToggleSequenceEventControls);
}

void AgentControlsManager::Awake() {
    // The hero and the touch controls come from different files; find what the scene holds.
    if (!agentInput) agentInput = runtime().FindObjectOfType<AgentInput>(true);
    if (!agentMobileInput) agentMobileInput = runtime().FindObjectOfType<AgentMobileInput>(true);
    if (!playerInput) playerInput = GetComponent<engine::PlayerInput>();
    // Comes after the agentInput lookup because the player input may sit on the hero instead of on
    // this object.
    if (!playerInput && agentInput) playerInput = agentInput->GetComponent<engine::PlayerInput>();
}

void AgentControlsManager::Start() {
    // Without activateOnStart the components stay off until something calls ActivateControls.
    DisableControls();
    if (activateOnStart) ActivateControls();
}

void AgentControlsManager::ActivateControls(bool active) {
    if (active)
        ActivateControls();
    else
        DisableControls();
}

void AgentControlsManager::ActivateControls() {
    std::string type = controlsType.Variable ? controlsType.Value() : std::string();
    // The saved record is loaded only when the live value is no known word. An empty value with a
    // record of "gamepad" gives gamepad.
    if (!ControlTypes::IsControlsType(type))
        type = ControlTypes::Resolve(type, SaveSystem::LoadControlOptionsData(), controlsData, platform);
    const bool mobile = type == ControlTypes::kMobile;
    if (agentInput) agentInput->SetEnabled(!mobile);
    if (agentMobileInput) agentMobileInput->SetEnabled(mobile);
    if (playerInput) playerInput->SetEnabled(!mobile);
}

void AgentControlsManager::DisableControls() {
    if (agentInput) agentInput->SetEnabled(false);
    if (agentMobileInput) agentMobileInput->SetEnabled(false);
    if (playerInput) playerInput->SetEnabled(false);
}

// The flag says whether the sequence runs, not the controls: true takes input away, false resolves
// the type again.
void AgentControlsManager::ToggleSequenceEventControls(bool active) {
    if (active)
        DisableControls();
    else
        ActivateControls();
}
