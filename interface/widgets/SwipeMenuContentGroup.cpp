/*
 * Places the child rectangles of a carousel in a row, starting at the group's left edge. Every
 * Update reads the children again and lays them out, so added, removed or resized ones are taken
 * in without any notice. The resulting list, in child order, is what the swipe menu snaps to.
 */
#include "interface/widgets/SwipeMenuContentGroup.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

void SwipeMenuContentGroup::Awake() {
    _rectTransform = gameObject().GetComponent<engine::RectTransform>();
    ReadChildren();
}

void SwipeMenuContentGroup::ReadChildren() {
    _elements.clear();
    for (engine::Transform* child : transform().children()) {
        // Children without a rectangle are skipped and take up no room in the row.
        if (auto* rect = child->gameObject().GetComponent<engine::RectTransform>()) _elements.push_back(rect);
    }
}

void SwipeMenuContentGroup::Update() {
    ReadChildren();
    _lastSpacing = spacing;
    Layout();
}

void SwipeMenuContentGroup::Layout() {
    if (!_rectTransform) return;
    _rectTransform->SetPivot({0.5f, 0.5f});
    _rectTransform->SetAnchorMin({0.0f, 0.0f});
    _rectTransform->SetAnchorMax({1.0f, 1.0f});
    _rectTransform->SetSizeDelta({0.0f, 0.0f});
    // Starts at the left edge, measured from the centred pivot. A group 600 wide with spacing 10
    // and elements 100 wide starts at -300 and puts their centres at -250, -140 and so on.
    float x = _rectTransform->rect().x;
    for (engine::RectTransform* element : _elements) {
        const float width = element->size().x;
        element->SetPivot({0.5f, 0.5f});
        // Anchoring at the group's centre makes anchored positions count from there, which the
        // swipe menu relies on when it negates them.
        element->SetAnchorMin({0.5f, 0.5f});
        element->SetAnchorMax({0.5f, 0.5f});
        element->SetAnchoredPosition({0.0f, 0.0f});
        element->SetLocalPosition2D({x + width * 0.5f, 0.0f});
        x += width + spacing;
    }
}

void SwipeMenuContentGroup::AddElementToEnd(engine::RectTransform& element) {
    element.transform().SetParent(&transform(), false);
    _elements.push_back(&element);
    // Laid out at once, so the new element has its place before the next Update.
    Layout();
}

void SwipeMenuContentGroup::Reflect(engine::TypeRegistry& registry) {
    using Self = SwipeMenuContentGroup;
    registry.Add<SwipeMenuContentGroup, engine::Behaviour>("SwipeMenuContentGroup").Field("spacing", &Self::spacing);
}
