/*
 * Works out how visible and how responsive an object is by merging the canvas groups on it and its
 * ancestors. Alphas multiply, while each input flag stays true only if no enabled group met on the
 * way up clears it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

CanvasGroup::State CanvasGroup::Of(const GameObject& object) {
    State state;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        t->gameObject().ForEachComponent<CanvasGroup>([&](CanvasGroup& group) {
            // A disabled group adds nothing and cannot stop the walk either.
            if (!group.enabled()) return;
            state.alpha *= group.alpha;
            state.interactable = state.interactable && group.interactable;
            state.blocksRaycasts = state.blocksRaycasts && group.blocksRaycasts;
            stop = stop || group.ignoreParentGroups;
        });
        // Tested after every group on this object has been merged, so a group that ignores its
        // parents still counts itself.
        if (stop) break;
    }
    return state;
}

void CanvasGroup::Reflect(TypeRegistry& registry) {
    registry.Add<CanvasGroup, Behaviour>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
        .Method("SetAlpha", &CanvasGroup::SetAlpha)
        .Method("SetInteractable", &CanvasGroup::SetInteractable)
        .Method("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

} // namespace engine
