/*
 * Registers the behaviour with its base type and exposes the state name as a reflected field.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include "engine/reflection/TypeBuilder.h"

namespace engine {

void StateMachineBehaviour::Reflect(TypeRegistry& registry) {
    registry.Add<StateMachineBehaviour, Behaviour>("StateMachineBehaviour")
        .Field("state", &StateMachineBehaviour::state);
}

} // namespace engine
