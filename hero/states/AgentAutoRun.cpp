/*
 * Drives the hero's body at a fixed horizontal speed while _autoRun is set. The triggers set or
 * clear that flag and move the agent to the matching state; Update alone writes the velocity.
 */
#include "hero/states/AgentAutoRun.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/Agent.h"
#include "hero/states/StateFactory.h"

void AgentAutoRun::Awake() {
    // On the hero's body or on a child of it.
    _rb2d = GetComponentInParent<engine::Rigidbody2D>();
    _agent = GetComponentInParent<Agent>();
}

void AgentAutoRun::AutoRun(bool value) {
    if (!_agent) return;
    if (_rb2d) _currentSpeed = _rb2d->velocity();
    if (value && _agent->IsGrounded()) {
        _autoRun = true;
        if (_agent->stateFactory) _agent->TransitionToState(_agent->stateFactory->GetState(StateType::AutoRun));
        return;
    }
    // In the air the fall state lands into the run.
    _agent->endLevelReached = true;
}

void AgentAutoRun::EndingAutoRun(float speed) {
    autoRunSpeed = speed;
    // Unlike AutoRun, this starts the run without asking whether the hero is grounded.
    _autoRun = true;
    if (_agent && _agent->stateFactory) _agent->TransitionToState(_agent->stateFactory->GetState(StateType::AutoRun));
}

void AgentAutoRun::EndingAutoRunCompleted() {
    // Cleared before the transition so that Update stops overwriting the velocity once the ending
    // state begins.
    _autoRun = false;
    _currentSpeed = {};
    if (_agent && _agent->stateFactory) _agent->TransitionToState(_agent->stateFactory->GetState(StateType::Ending));
}

void AgentAutoRun::Update() {
    // A dead hero is not run any further.
    if (!_autoRun || !_rb2d || (_agent && _agent->AgentIsDead())) return;
    // The vertical part is zeroed every frame too, so a fall does not build up speed during the
    // run. A changed autoRunSpeed takes effect at the next Update.
    _runSpeed = {autoRunSpeed, 0.0f};
    _rb2d->SetVelocity(_runSpeed);
}

void AgentAutoRun::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AgentAutoRun, engine::Behaviour>("AgentAutoRun")
        .Field("autoRunSpeed", &AgentAutoRun::autoRunSpeed)
        .Method("AutoRun", &AgentAutoRun::AutoRun)
        .Method("EndingAutoRun", &AgentAutoRun::EndingAutoRun)
        .Method("EndingAutoRunCompleted", &AgentAutoRun::EndingAutoRunCompleted);
}
