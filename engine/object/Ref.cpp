/*
 * Loads one reference field. An asset path is read and assigned at once, while a "#" reference is
 * deferred and resolved later; either way the assign callback decides whether the object fits, and
 * a refusal fails the load.
 */
#include "engine/object/Ref.h"

#include "engine/object/GameObject.h"

#include <nlohmann/json.hpp>

namespace engine::detail {

namespace {
// Offers components in the owner's order and stops at the first accepted; those awaiting
// destruction are passed over.
bool AssignComponent(const GameObject& owner, const std::function<bool(Object*)>& assign) {
    for (const auto& component : owner.components()) {
        if (component->destructionRequested()) continue;
        if (assign(component.get())) return true;
    }
    return false;
}
} // namespace

void LoadReferenceField(const nlohmann::json& value, LoadContext& context, std::type_index type, bool wantsGameObject,
                        std::function<bool(Object*)> assign) {
    if (value.is_null() || (value.is_string() && value.get<std::string>().empty())) return;
    if (!value.is_string()) context.Fail("expected a reference string");
    std::string reference = value.get<std::string>();
    const TypeInfo* expected = FindType(context, type);
    // Indexing is in range because empty strings returned above.
    if (reference[0] != '#') {
        if (!assign(ReadAsset(reference, expected, context)))
            context.Fail("asset '" + reference + "' has the wrong type");
        return;
    }
    // The lambda runs after this call has returned, so it holds copies and no reference to the
    // arguments.
    context.Defer([assign = std::move(assign), reference, expected, wantsGameObject](LoadContext& later) {
        Object* object = ResolveReference(reference, expected, later);
        bool fits = false;
        if (auto* asGameObject = dynamic_cast<GameObject*>(object); asGameObject && !wantsGameObject)
            fits = AssignComponent(*asGameObject, assign);
        else
            fits = object && assign(object);
        if (!fits) later.Fail("'" + reference + "' is not of the field's type");
    });
}

} // namespace engine::detail
