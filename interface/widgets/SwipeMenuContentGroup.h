#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class RectTransform;
class TypeRegistry;
} // namespace engine

// Lays a carousel's elements out from left to right with a fixed gap, filling its parent.
class SwipeMenuContentGroup : public engine::Behaviour {
public:
    float spacing = 0.0f;

    void Awake() override;
    void Update() override;

    // Makes the rectangle a child of the group, at the end, and lays the elements out again.
    void AddElementToEnd(engine::RectTransform& element);

    engine::RectTransform* RectTransform() const { return _rectTransform; }
    const std::vector<engine::RectTransform*>& Elements() const { return _elements; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    void ReadChildren();
    void Layout();

    engine::RectTransform* _rectTransform = nullptr;
    std::vector<engine::RectTransform*> _elements;
    float _lastSpacing = 0.0f;
};
