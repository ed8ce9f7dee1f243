#pragma once

#include "engine/object/Behaviour.h"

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
};

} // namespace engine
