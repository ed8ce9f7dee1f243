/*
 * Registers the probe and its method under the names scenes use.
 */
#include "InputWorld.h"

#include "engine/reflection/TypeBuilder.h"

void RegisterInputTestTypes(engine::TypeRegistry& registry) {
    registry.Add<ContextProbe, engine::Behaviour>("ContextProbe").Method("OnAction", &ContextProbe::OnAction);
}
