/*
 * Moves an item toward a target, one step a frame. AttractObject stores the target and switches
 * the pull on; Update then follows the target's current position.
 */
#include "world/collectibles/AttractBehavior.h"

#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

#include <cmath>

void AttractBehavior::AttractObject(engine::Transform* target) {
    _attractTarget = target;
    attractable = true;
}

void AttractBehavior::Update() {
    if (!attractable || !_attractTarget) return;
    engine::Vector3 from = transform().position();
    engine::Vector3 to = _attractTarget->position();
    engine::Vector3 towards = to - from;
    float distance = towards.magnitude();
    // Coming back into range does not resume the pull; attractable has to be set again, as
    // AttractObject does.
    if (distance > 100.0f) {
        attractable = false;
        return;
    }
    // With both speeds at 2 and a distance of 1, this gives 2 + 2 * 0.63, about 3.26 units a
    // second.
    float step = (baseSpeed + acceleration * (1.0f - std::exp(-distance))) * engine::Time::deltaTime();
    // Landing on the target when the step reaches it prevents overshoot and keeps a zero distance
    // out of the division.
    transform().SetPosition(distance <= step ? to : from + towards * (step / distance));
}

void AttractBehavior::Reflect(engine::TypeRegistry& registry) {
    using A = AttractBehavior;
    registry.Add<A, engine::Behaviour>("AttractBehavior")
        .Field("attractable", &A::attractable)
        .Field("baseSpeed", &A::baseSpeed)
        .Field("acceleration", &A::acceleration);
}
