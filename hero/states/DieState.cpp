/*
 * Runs the hero's death in two stages. Entry stops the body, starts the die animation and may set
 * off an explosion with camera shake. The animation's end event calls DieAction, which hides the
 * sprite, spawns the death effect in slow motion and starts a routine that waits, raises the death
 * event and restores normal time.
 */
#include "hero/states/DieState.h"

#include "core/camera/CameraNoiseShake.h"
#include "core/camera/CameraShake.h"
#include "core/data/AgentDataSO.h"
#include "core/events/GameEvent.h"
#include "core/pools/Pool.h"
#include "core/utils/Utils.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "hero/Agent.h"
#include "hero/animation/AgentAnimation.h"

namespace {
constexpr float kDeathTimeScale = 0.65f;
}

void DieState::EnterState() {
    SetAnimatorEnabled(true);
    agent->OnAgentDie.Invoke();
    // Ends a wait still running from before, which could otherwise raise the death event in the
    // middle of this death.
    StopAllRoutines();
    _wait = timeToWaitBeforeDieAction;
    // Added before the animation is started, because its end event is what moves the death on to
    // DieAction.
    if (agent->animationManager) agent->animationManager->OnAnimationEnd.AddListener(this, &DieState::DieAction);
    ChangeStateAnimation(AnimationType::die);
    SetBodyVelocity({});
    if (agent->rb2d) agent->rb2d->SetGravityScale(0.0f);
    // The name also switches the camera shakes: with no explosion prefab set, neither runs.
    if (!particleExplosionPrefabName.empty()) {
        const AgentDataSO& data = *agent->agentData;
        Utils::ParticleExplosion(particleExplosionPrefabName, &transform());
        CameraNoiseShake::ShakeCamera(data.DeathExplosionShakeIntensity, data.DeathExplosionShakeFrequency,
                                      data.DeathExplosionShakeTimer);
        CameraShake::Shake(data.DeathExplosionShakeTimer, data.DeathExplosionShakeIntensity);
    }
}

void DieState::DieAction() {
    const AgentDataSO& data = *agent->agentData;
    // The flag keeps a repeated call from slowing time or spawning the effect again. Slow motion
    // starts even when no effect can be spawned.
    if (!_spawnDeathPrefab) {
        _spawnDeathPrefab = true;
        engine::Time::SetTimeScale(kDeathTimeScale);
        Pool* pool = Pool::singleton.Get();
        engine::GameObject* effect = pool && !data.deathPrefabName.empty() ? pool->Get(data.deathPrefabName) : nullptr;
        if (effect) {
            const engine::Vector3 at = agent->transform().position();
            // The effect starts 20 units above the hero, so a death at y = 3 puts it at 23, and a
            // body on it is launched straight up at 125.
            effect->transform().SetPosition({at.x, at.y + 20.0f, at.z});
            if (auto* body = effect->GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0.0f, 125.0f});
            deathPrefab = effect;
        }
    }
    if (agent->spriteRenderer) agent->spriteRenderer->SetEnabled(false);
    if (AgentAnimation* animation = agent->animationManager.Get()) {
        // DieAction can also be called by name through reflection, so it drops its listeners on
        // both events, including the action event that EnterState does not use.
        animation->OnAnimationAction.RemoveListener(this, &DieState::DieAction);
        animation->OnAnimationEnd.RemoveListener(this, &DieState::DieAction);
    }
    StartRoutine(WaitThenRaiseDeath());
}

engine::Routine DieState::WaitThenRaiseDeath() {
    co_await engine::WaitForSeconds{_wait};
    // The agent and its data are checked again because they may have gone during the wait. The
    // time scale goes back to 1 even when no event is raised.
    if (agent && agent->agentData && agent->agentData->deathEvent) agent->agentData->deathEvent->Raise();
    engine::Time::SetTimeScale(1.0f);
}

void DieState::ExitState() {
    if (agent->animationManager) agent->animationManager->ResetEvents();
}

void DieState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<DieState, State>("DieState")
        .Field("particleExplosionPrefabName", &DieState::particleExplosionPrefabName)
        .Field("timeToWaitBeforeDieAction", &DieState::timeToWaitBeforeDieAction)
        .Field("deathPrefab", &DieState::deathPrefab)
        .Method("DieAction", &DieState::DieAction);
}
