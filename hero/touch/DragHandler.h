#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class VectorVariable;

namespace engine {
class EventTrigger;
class RectTransform;
class TypeRegistry;
struct PointerEventData;
} // namespace engine

// Drags one on-screen control while its layout is edited and records where it was let go. Places
// are anchored positions, so a press and release without movement changes and stores nothing.
class DragHandler : public engine::Behaviour {
public:
    bool canDrag = false;
    engine::Ref<engine::EventTrigger> eventTrigger;
    VectorVariable* positionData = nullptr;

    void EnableDrag() { canDrag = true; }
    void DisableDrag() { canDrag = false; }

    void PointerDown(engine::PointerEventData& e);
    void Drag(engine::PointerEventData& e);
    void PointerUp(engine::PointerEventData& e);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Vector3 PointerInParent(const engine::PointerEventData& e) const;

    engine::Vector3 _startPosition;
    engine::Vector3 _offset;
    engine::Vector3 _draggedPosition;
    engine::Vector3 _draggedPositionVector;
    bool _listening = false;
};
