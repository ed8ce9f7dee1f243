/*
 * Tests a box placed from the hero's collider and turns an overlap into one stomp: air jumps
 * reset, an event, then damage and a pooled impact effect. isStomping is the latch shared by the
 * two halves: CheckStompCollision sets it, and Update clears it once the body falls, so a lasting
 * overlap counts once.
 */
#include "hero/detectors/StompDetector.h"

#include "core/effects/AudioFeedback.h"

#include "core/data/AgentDataSO.h"
#include "core/interfaces/IHittable.h"
#include "core/pools/Pool.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"
#include "hero/Agent.h"

void StompDetector::Start() {
    if (!agentCollider) agentCollider = GetComponent<engine::CapsuleCollider2D>();
    if (!agent) agent = GetComponentInParent<Agent>();
}

// The comparison is strict: at a vertical speed of 5 or 0 the latch holds, at -0.1 it clears.
void StompDetector::Update() {
    // Moving down again arms the next stomp.
    if (agent && agent->rb2d && agent->rb2d->velocity().y < 0.0f) isStomping = false;
}

void StompDetector::CheckStompCollision() {
    if (!_canStomp) return;
    // With bounds centred on (2, 5) and the default offsets, the box centre is (1.9, 4.9).
    const engine::Vector2 centre = BoundsCentre(agentCollider.Get()) + engine::Vector2{boxCastXOffset, boxCastYOffset};
    engine::Collider2D* found = OverlapFirst(centre, {boxCastWidth, boxCastHeight}, layerMask, _colliders);
    if (!found || isStomping || !agent || agent->AgentIsDead()) return;
    // Set before the event, so a listener that calls this check again stops at the guard above.
    isStomping = true;
    if (agent->agentData) agent->agentData->jumpCount = 0;
    OnStompCollisionEvent.Invoke();
    IHittable* hittable = found->gameObject().GetComponent<IHittable>();
    // The event has already fired, so a target without IHittable or already hit still counts as a
    // stomp, but takes no damage.
    if (!hittable || hittable->IsHit()) return;
    hittable->GetHit(&gameObject(), 1, {});
    // An empty name also skips the sound, which plays only with an impact.
    if (impactPrefabName.empty()) return;
    Pool* pool = Pool::singleton.Get();
    engine::GameObject* impact = pool ? pool->Get(impactPrefabName) : nullptr;
    if (!impact) return;
    impact->transform().SetPosition(transform().position());
    impact->transform().SetEulerAngles({0.0f, 0.0f, static_cast<float>(engine::Random::Range(-30, 30))});
    impact->transform().SetLocalScale({0.7f, 0.7f, 0.0f});
    // Activated last, once placed, turned and scaled.
    impact->SetActive(true);
    if (audioFeedback) audioFeedback->PlayClip();
}

void StompDetector::Reflect(engine::TypeRegistry& registry) {
    registry.Add<StompDetector, engine::Behaviour>("StompDetector")
        .Field("layerMask", &StompDetector::layerMask)
        .Field("impactPrefabName", &StompDetector::impactPrefabName)
        .Field("audioFeedback", &StompDetector::audioFeedback)
        .Field("agentCollider", &StompDetector::agentCollider)
        .Field("boxCastYOffset", &StompDetector::boxCastYOffset)
        .Field("boxCastXOffset", &StompDetector::boxCastXOffset)
        .Field("boxCastWidth", &StompDetector::boxCastWidth)
        .Field("boxCastHeight", &StompDetector::boxCastHeight)
        .Field("gizmoColor", &StompDetector::gizmoColor)
        .Field("OnStompCollisionEvent", &StompDetector::OnStompCollisionEvent)
        .Field("agent", &StompDetector::agent);
}
