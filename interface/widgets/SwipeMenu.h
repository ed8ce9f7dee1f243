#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"

#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
class TypeRegistry;
} // namespace engine
class SwipeMenuContentGroup;

// Turns a horizontal scroll view into a carousel: let go, and the content glides until the nearest
// element sits in the centre; a fast flick coasts first.
class SwipeMenu : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    enum class ExcludedSides { None = 0, Left = 1, Right = 2, LeftAndRight = 3 };

    float snapSpeed = 5.0f;
    int snapStrength = 400;
    ExcludedSides excludedForSnap = ExcludedSides::None;
    engine::Ref<SwipeMenuContentGroup> contentGroup;

    float SnapSpeed() const { return snapSpeed; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    void AddElement(engine::RectTransform& element);
    // The content offset that centres the nearest element that may be snapped to.
    engine::Vector2 FindNearest() const;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Position(engine::Vector2 target);
    bool Excluded(std::size_t index) const;

    bool _isScrolling = false;
    engine::ScrollRect* _scrollRect = nullptr;
    std::vector<engine::RectTransform*> _contentChildrens;
};
