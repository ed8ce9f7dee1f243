/*
 * Draws a random speed for each listed animator, or for the one on its own object when the list is
 * empty. This happens once, in Start.
 */
#include "core/scene/RandomAnimationSpeed.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"

void RandomAnimationSpeed::Start() {
    // Only the list's size decides: a list holding nothing but empty references still keeps the
    // object's own animator from being used.
    if (!animators.empty()) {
        for (const auto& animator : animators)
            if (animator) animator->SetSpeed(engine::Random::Range(_minSpeed, _maxSpeed));
        return;
    }
    _animator = GetComponent<engine::Animator>();
    if (_animator) _animator->SetSpeed(engine::Random::Range(_minSpeed, _maxSpeed));
}

void RandomAnimationSpeed::Reflect(engine::TypeRegistry& registry) {
    registry.Add<RandomAnimationSpeed, engine::Behaviour>("RandomAnimationSpeed")
        .Field("_minSpeed", &RandomAnimationSpeed::_minSpeed)
        .Field("_maxSpeed", &RandomAnimationSpeed::_maxSpeed)
        .Field("animators", &RandomAnimationSpeed::animators);
}
