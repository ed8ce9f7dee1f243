#pragma once

#include "core/saves/ControlOptionsData.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Callback.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <optional>
#include <string>

class Agent;
class AgentInputDataSO;
class GameManagerDataSO;

namespace engine {
class Joystick;
class TypeRegistry;
} // namespace engine

// The touch steering: the active on-screen stick (past its dead bands) or the direction-pad
// buttons give the hero's movement, raised every frame. It sits with the touch controls it reads;
// when no hero is set it takes the scene's.
class AgentMobileInput : public engine::Behaviour {
public:
    GameManagerDataSO* gameData = nullptr;
    engine::Ref<Agent> agent;
    AgentInputDataSO* agentInputData = nullptr;
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<engine::Joystick> fixedJoystick;
    engine::Ref<engine::GameObject> directionalPad;
    float horizontalRange = 0.2f;
    float verticalRange = 0.5f;
    engine::Callback<engine::Vector2> OnMovement;
    engine::Ref<engine::Joystick> activeJoystick;

    engine::Vector2 MovementVector() const { return _movementVector; }
    bool ActivateJoystick() const { return _activateJoystick; }

    void SetActiveJoystick(const std::string& type);

    // The direction-pad and button entry points.
    void WalkLeft() { SetHorizontal(-1.0f); }
    void StopWalkLeft() { SetHorizontal(0.0f); }
    void WalkRight() { SetHorizontal(1.0f); }
    void StopWalkRight() { SetHorizontal(0.0f); }
    void CrouchMobile() { SetVertical(-1.0f); }
    void StopCrouchMobile() { SetVertical(0.0f); }
    void ClimbMobile() { SetVertical(1.0f); }
    void StopClimbMobile() { SetVertical(0.0f); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void SetHorizontal(float h);
    void SetVertical(float v);
    void Write(engine::Vector2 movement);
    engine::Vector2 Held() const;

    float _horizontalMove = 0.0f;
    float _verticalMove = 0.0f;
    engine::Vector2 _movementVector;
    std::optional<ControlOptionsData> _savedControlOptionsData;
    bool _activateJoystick = true;
};
