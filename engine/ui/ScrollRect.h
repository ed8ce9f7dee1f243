#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"

namespace engine {

class TypeRegistry;

class RectTransform;
class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };

// Scrolls its content inside a viewport by dragging, coasting on with inertia after a release
// and springing back when pulled past an end. Put a RectMask2D on the viewport to clip the
// content to it. Other components on the same object get the drag notifications too.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    static void Reflect(TypeRegistry& registry);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // none: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity kept after one second
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    Event<Vector2> onValueChanged;

    Vector2 velocity;

    void SetInertia(bool value) { inertia = value; }
    void SetMovementType(MovementType type) { movementType = type; }
    void SetVelocity(Vector2 v) { velocity = v; }
    bool dragging() const { return _dragging; }
    void StopMovement() { velocity = {}; }

    // 0 at the left or bottom end, 1 at the right or top end.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    // Runs one step of the coasting and spring-back over `dt` seconds (LateUpdate uses real time).
    void Step(float dt);

private:
    RectTransform* View() const;
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 p);
    void UpdateScrollbars();
    void OnHorizontalBar(float value);
    void OnVerticalBar(float value);

    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _previousPosition;
    Vector2 _springVelocity;
    bool _updatingBars = false;
};

} // namespace engine
