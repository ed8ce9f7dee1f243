/*
 * Registers the object model's types, with Component ahead of Transform, which names it as its
 * base.
 */
#include "engine/object/ObjectTypes.h"

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {

void RegisterObjectTypes(TypeRegistry& registry) {
    GameObject::Reflect(registry);
    Component::Reflect(registry);
    Transform::Reflect(registry);
    Behaviour::Reflect(registry);
}

} // namespace engine
