/*
 * Moves an object between update registries, remembering the last one joined.
 */
#include "core/framework/UpdateRegistration.h"

bool UpdateRegistration::Join(GameLogicSingletonComponent* registry, IUpdateable& updateable) {
    if (!registry) return false;
    // Only one registry is remembered, so without leaving first the old one would keep ticking the
    // object.
    if (_registry && _registry.Get() != registry) Leave(updateable);
    // Joining the same registry twice adds no second entry.
    registry->RegisterUpdateableObject(&updateable);
    _registry = registry;
    return true;
}

void UpdateRegistration::Leave(IUpdateable& updateable) {
    if (GameLogicSingletonComponent* registry = _registry.Get()) registry->DeregisterUpdateableObject(&updateable);
    _registry.Reset();
}
