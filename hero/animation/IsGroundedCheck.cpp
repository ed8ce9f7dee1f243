/*
 * Passes a call on to its listeners when the ground detector's stored flag is set; it runs no
 * ground test itself, so the answer is as fresh as the detector's last check.
 */
#include "hero/animation/IsGroundedCheck.h"

#include "engine/reflection/TypeBuilder.h"
#include "hero/detectors/GroundDetector.h"

void IsGroundedCheck::TryPerformingAction() {
    if (groundDetector && groundDetector->isGrounded) OnConditionalValidAction.Invoke();
}

void IsGroundedCheck::Reflect(engine::TypeRegistry& registry) {
    registry.Add<IsGroundedCheck, engine::Behaviour>("IsGroundedCheck")
        .Field("groundDetector", &IsGroundedCheck::groundDetector)
        .Field("OnConditionalValidAction", &IsGroundedCheck::OnConditionalValidAction)
        .Method("TryPerformingAction", &IsGroundedCheck::TryPerformingAction);
}
