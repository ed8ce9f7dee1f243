/*
 * Forwards each on-screen button call to the object that acts on it, and keeps no press state of
 * its own. The hero's input and the touch steering are held as references that Awake completes,
 * while the level's manager is looked up at the moment of the call. Each handler tests its
 * receiver first, so a press with no receiver in the scene is dropped.
 */
#include "hero/touch/MobileControlsProcessor.h"

#include "core/flow/GameManager.h"
#include "engine/Runtime.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/input/AgentInput.h"
#include "hero/touch/AgentMobileInput.h"

void MobileControlsProcessor::Reflect(engine::TypeRegistry& registry) {
    using Self = MobileControlsProcessor;
    // The quoted names are separate from the C++ ones: renaming a method in the class does not
    // change the name it is registered under.
    registry.Add<MobileControlsProcessor, engine::Behaviour>("MobileControlsProcessor")
        .Field("_agentInput", &Self::_agentInput)
        .Field("_agentMobileInput", &Self::_agentMobileInput)
        .Method("OnJumpPressedMobile", &Self::OnJumpPressedMobile)
        .Method("OnJumpReleasedMobile", &Self::OnJumpReleasedMobile)
        .Method("OnAttackMobile", &Self::OnAttackMobile)
        .Method("OnDashMobile", &Self::OnDashMobile)
        .Method("OnWeaponSwitchMobile", &Self::OnWeaponSwitchMobile)
        .Method("WalkLeft", &Self::WalkLeft)
        .Method("StopWalkLeft", &Self::StopWalkLeft)
        .Method("WalkRight", &Self::WalkRight)
        .Method("StopWalkRight", &Self::StopWalkRight)
        .Method("CrouchMobile", &Self::CrouchMobile)
        .Method("StopCrouchMobile", &Self::StopCrouchMobile)
        .Method("ClimbMobile", &Self::ClimbMobile)
        .Method("StopClimbMobile", &Self::StopClimbMobile)
        .Method("HitSwitch", &Self::HitSwitch);
}

void MobileControlsProcessor::Awake() {
    // A reference that is already set is kept; the search only fills an empty one. When it finds
    // nothing the reference stays empty and the handlers that use it do nothing.
    if (!_agentInput) _agentInput = runtime().FindObjectOfType<AgentInput>(true);
    if (!_agentMobileInput) _agentMobileInput = runtime().FindObjectOfType<AgentMobileInput>(true);
}

void MobileControlsProcessor::OnJumpPressedMobile() {
    if (_agentInput) _agentInput->OnJumpPressedMobile();
}
void MobileControlsProcessor::OnJumpReleasedMobile() {
    if (_agentInput) _agentInput->OnJumpReleasedMobile();
}
void MobileControlsProcessor::OnAttackMobile() {
    if (_agentInput) _agentInput->OnAttackMobile();
}
void MobileControlsProcessor::OnDashMobile() {
    if (_agentInput) _agentInput->OnDashMobile();
}
void MobileControlsProcessor::OnWeaponSwitchMobile() {
    if (_agentInput) _agentInput->OnWeaponSwitchMobile();
}
// Walking, crouching and climbing come as pairs of calls, one to begin and one to stop. Nothing
// here ends a movement by itself, so a button has to be bound to both halves.
void MobileControlsProcessor::WalkLeft() {
    if (_agentMobileInput) _agentMobileInput->WalkLeft();
}
void MobileControlsProcessor::StopWalkLeft() {
    if (_agentMobileInput) _agentMobileInput->StopWalkLeft();
}
void MobileControlsProcessor::WalkRight() {
    if (_agentMobileInput) _agentMobileInput->WalkRight();
}
void MobileControlsProcessor::StopWalkRight() {
    if (_agentMobileInput) _agentMobileInput->StopWalkRight();
}
void MobileControlsProcessor::CrouchMobile() {
    if (_agentMobileInput) _agentMobileInput->CrouchMobile();
}
void MobileControlsProcessor::StopCrouchMobile() {
    if (_agentMobileInput) _agentMobileInput->StopCrouchMobile();
}
void MobileControlsProcessor::ClimbMobile() {
    if (_agentMobileInput) _agentMobileInput->ClimbMobile();
}
void MobileControlsProcessor::StopClimbMobile() {
    if (_agentMobileInput) _agentMobileInput->StopClimbMobile();
}

// The manager is asked for on every press instead of being kept from Awake, so no pointer to it is
// held between presses.
void MobileControlsProcessor::HitSwitch() {
    if (GameManager* manager = GameManager::instance()) manager->HitSwitch();
}
