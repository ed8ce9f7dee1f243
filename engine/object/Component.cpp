/*
 * Answers a component's questions about its transform, runtime and tag by asking the game object
 * that owns it, so that owner must be set before the accessors are used.
 */
#include "engine/object/Component.h"

#include "engine/Runtime.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

Transform& Component::transform() const { return _gameObject->transform(); }
Runtime& Component::runtime() const { return _gameObject->runtime(); }
const std::string& Component::tag() const { return _gameObject->tag(); }
bool Component::CompareTag(std::string_view tag) const { return _gameObject->CompareTag(tag); }

void Component::Reflect(TypeRegistry& registry) { registry.Add<Component>("Component"); }

} // namespace engine
