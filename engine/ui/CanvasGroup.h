#pragma once

#include "engine/object/Behaviour.h"

#include <cstdint>
#include <vector>

namespace engine {

class TypeRegistry;

class GameObject;

// Fades a whole subtree and can take it out of pointer input or make its controls non-interactable.
class CanvasGroup final : public Behaviour {
public:
    static void Reflect(TypeRegistry& registry);

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void SetAlpha(float a) { alpha = a; }
    void SetInteractable(bool value) { interactable = value; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The combined effect of the groups on the object and its ancestors.
    static State Of(const GameObject& object);
    // The groups on an object and its ancestors, nearest first, each object's own followed by a
    // null; gathered again only once the hierarchy has changed, so that asking each frame looks
    // nothing up.
    struct Chain {
        std::uint64_t version = 0;
        std::vector<CanvasGroup*> groups;
    };
    static State Of(const GameObject& object, Chain& kept);
};

} // namespace engine
