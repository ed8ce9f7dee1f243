/*
 * Turns the on-screen stick or the direction-pad buttons into one movement vector and sends it
 * through OnMovement on each Update. In stick mode the vector is read anew from activeJoystick; in
 * pad mode it is what the button methods last stored through Write. Start picks the mode from the
 * saved options and SetActiveJoystick changes it later. When agentInputData is set, it carries a
 * shared copy of the vector.
 */
#include "hero/touch/AgentMobileInput.h"

#include "core/data/AgentInputDataSO.h"
#include "core/data/GameManagerDataSO.h"
#include "core/saves/SaveSystem.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Joystick.h"
#include "hero/Agent.h"
#include "hero/touch/ControlTypes.h"

namespace {
// Cuts without rescaling: with a range of 0.2, an input of 0.2 gives 0 while 0.3 stays 0.3.
float DeadBand(float value, float range) { return value > range || value < -range ? value : 0.0f; }
} // namespace

void AgentMobileInput::Reflect(engine::TypeRegistry& registry) {
    using Self = AgentMobileInput;
    registry.Add<AgentMobileInput, engine::Behaviour>("AgentMobileInput")
        .Field("gameData", &Self::gameData)
        .Field("agent", &Self::agent)
        .Field("agentInputData", &Self::agentInputData)
        .Field("joystick", &Self::joystick)
        .Field("fixedJoystick", &Self::fixedJoystick)
        .Field("directionalPad", &Self::directionalPad)
        .Field("horizontalRange", &Self::horizontalRange)
        .Field("verticalRange", &Self::verticalRange)
        .Method("SetActiveJoystick", &Self::SetActiveJoystick)
        .Method("WalkLeft", &Self::WalkLeft)
        .Method("StopWalkLeft", &Self::StopWalkLeft)
        .Method("WalkRight", &Self::WalkRight)
        .Method("StopWalkRight", &Self::StopWalkRight)
        .Method("CrouchMobile", &Self::CrouchMobile)
        .Method("StopCrouchMobile", &Self::StopCrouchMobile)
        .Method("ClimbMobile", &Self::ClimbMobile)
        .Method("StopClimbMobile", &Self::StopClimbMobile);
}

void AgentMobileInput::Awake() {
    if (!agent) agent = runtime().FindObjectOfType<Agent>(true);
}

void AgentMobileInput::Start() {
    // Stays in force when there is no record, or when the record names no control type.
    activeJoystick = fixedJoystick;
    _savedControlOptionsData = SaveSystem::LoadControlOptionsData();
    if (!_savedControlOptionsData) return;
    const std::string type = ControlTypes::TextOf(_savedControlOptionsData->controlsType);
    if (type.empty()) return;
    if (type != ControlTypes::kMobile) {
        // The sticks are not read for another control type; Update then resends the held vector.
        _activateJoystick = false;
        return;
    }
    const std::string joystickType = ControlTypes::TextOf(_savedControlOptionsData->joystickType);
    if (!joystickType.empty()) SetActiveJoystick(joystickType);
}

void AgentMobileInput::SetActiveJoystick(const std::string& type) {
    // Without a pad object no type is applied, not even a stick: the mode and the active stick
    // stay as they are.
    if (!directionalPad) {
        if (gameData && gameData->EnableDebugWarnings)
            engine::Log::Warning("-- Directional Pad Missing on AgentMobileInput --");
        return;
    }
    // Hidden first for every type, so that only the pad branch shows it again.
    directionalPad->SetActive(false);
    if (type == ControlTypes::kFixed) {
        activeJoystick = fixedJoystick;
        _activateJoystick = true;
    } else if (type == ControlTypes::kDynamic) {
        activeJoystick = joystick;
        _activateJoystick = true;
    } else if (type == ControlTypes::kDpad) {
        _activateJoystick = false;
        directionalPad->SetActive(true);
    }
}

void AgentMobileInput::Update() {
    if (!_activateJoystick) {
        OnMovement(_movementVector);
        return;
    }
    const engine::Joystick* stick = activeJoystick.Get();
    // A missing stick counts as centred. The axes are cut separately: with the default ranges,
    // (0.9, 0.3) becomes (0.9, 0).
    const float h = stick ? DeadBand(stick->Horizontal(), horizontalRange) : 0.0f;
    const float v = stick ? DeadBand(stick->Vertical(), verticalRange) : 0.0f;
    _horizontalMove = h;
    _verticalMove = v;
    _movementVector = {h, v};
    OnMovement(_movementVector);
    if (agentInputData) agentInputData->MovementVector = _movementVector;
}

void AgentMobileInput::OnDisable() {
    _horizontalMove = 0.0f;
    _verticalMove = 0.0f;
}

// The shared vector comes before the own one, so a button that changes one axis keeps the other as
// it was last stored there.
engine::Vector2 AgentMobileInput::Held() const {
    return agentInputData ? agentInputData->MovementVector : _movementVector;
}

// With (1, 0) held, CrouchMobile stores (1, -1), and StopWalkRight then leaves (0, -1).
void AgentMobileInput::SetHorizontal(float h) { Write({h, Held().y}); }

void AgentMobileInput::SetVertical(float v) { Write({Held().x, v}); }

// Only stores the vector; listeners get it from Update.
void AgentMobileInput::Write(engine::Vector2 movement) {
    _movementVector = movement;
    if (agentInputData) agentInputData->MovementVector = movement;
}
