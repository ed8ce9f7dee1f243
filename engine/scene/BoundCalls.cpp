/*
 * Climbs from each component's type through its bases, so a derived type's bound calls reach
 * `visit` before inherited ones.
 */
#include "engine/scene/BoundCalls.h"

#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/Scene.h"

namespace engine {

void ForEachBoundCall(const Scene& scene, const std::function<void(const BoundCallSite&)>& visit) {
    for (const auto& object : scene.objects()) {
        for (const auto& component : object->components()) {
            void* self = static_cast<void*>(static_cast<Object*>(component.get()));
            for (const TypeInfo* type = component->type(); type; type = type->base) {
                for (const FieldInfo& field : type->fields) {
                    if (!field.boundCalls) continue;
                    // The site is a temporary made of references, so a visitor that wants to keep
                    // anything must copy it.
                    for (const PersistentCall& call : field.boundCalls(self)) visit({*object, *type, field, call});
                }
            }
        }
    }
}

} // namespace engine
