/*
 * Turns the object about z each frame to face Target, which Awake looks up when it is unset.
 */
#include "enemies/attacks/AimActionAI.h"

#include "enemies/SceneLookups.h"
#include "engine/reflection/TypeBuilder.h"

#include <cmath>
#include <numbers>

void AimActionAI::Awake() {
    _transform = &transform();
    if (!Target) Target = FindHeroObject(runtime());
}

void AimActionAI::Update() {
    if (!Target) return;
    _desireDirection = Target->transform().position() - transform().position();
    float degrees = std::atan2(_desireDirection.y, _desireDirection.x) * 180.0f / std::numbers::pi_v<float>;
    // The angle is measured from the x axis but the up side is y: a target straight above gives 90
    // - 90 = 0, one to the right gives -90.
    transform().SetEulerAngles({0.0f, 0.0f, degrees - 90.0f});
}

void AimActionAI::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AimActionAI, engine::Behaviour>("AimActionAI").Field("Target", &AimActionAI::Target);
}
