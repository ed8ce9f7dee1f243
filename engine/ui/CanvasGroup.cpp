/*
 * Combines the group settings found from an object up through its parents into one State: alphas
 * multiply, and each flag stays true only while every enabled group agrees. One Of walks the
 * transforms at each call, the other replays a Chain that it refills when the hierarchy version
 * differs. Both apply the same rules, so a change to one belongs in the other too.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/object/GameObject.h"
#include "engine/object/HierarchyVersion.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

CanvasGroup::State CanvasGroup::Of(const GameObject& object) {
    State state;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        t->gameObject().ForEachComponent<CanvasGroup>([&](CanvasGroup& group) {
            if (!group.enabled()) return;
            state.alpha *= group.alpha;
            state.interactable = state.interactable && group.interactable;
            state.blocksRaycasts = state.blocksRaycasts && group.blocksRaycasts;
            // Ends the walk after this object rather than at once, so its remaining groups still
            // count. With alpha 0.5 here and 0.5 on a parent, the flag leaves 0.5 instead of 0.25.
            stop = stop || group.ignoreParentGroups;
        });
        if (stop) break;
    }
    return state;
}

CanvasGroup::State CanvasGroup::Of(const GameObject& object, Chain& kept) {
    // Only the version is compared, so a Chain has to stay with one object.
    if (kept.version != HierarchyVersion::Current()) {
        kept.groups.clear();
        for (const Transform* t = &object.transform(); t; t = t->parent()) {
            // Disabled groups are gathered too, since enabled() is asked at each replay.
            t->gameObject().ForEachComponent<CanvasGroup>([&](CanvasGroup& group) { kept.groups.push_back(&group); });
            kept.groups.push_back(nullptr);
        }
        kept.version = HierarchyVersion::Current();
    }
    State state;
    bool stop = false;
    for (const CanvasGroup* group : kept.groups) {
        if (!group) {
            if (stop) break;
            continue;
        }
        if (!group->enabled()) continue;
        state.alpha *= group->alpha;
        state.interactable = state.interactable && group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        stop = stop || group->ignoreParentGroups;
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
