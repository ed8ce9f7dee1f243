/*
 * Resolves the children of a rect transform lazily, looking each one up by index when the iterator
 * is read.
 */
#include "core/kernel/ObjectExtensions.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Kernel::Extensions {

engine::RectTransform* RectChildren::iterator::operator*() const {
    if (!_parent) return nullptr;
    engine::Transform* child = _parent->transform().GetChild(_index);
    return child ? child->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

// A null parent gives a count of 0, so begin equals end.
RectChildren ObjectExtensions::GetChildrens(const engine::RectTransform* t) {
    return {t, t ? t->transform().childCount() : 0};
}

} // namespace Kernel::Extensions
