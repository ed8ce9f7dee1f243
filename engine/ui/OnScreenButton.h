#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class TypeRegistry;

// A touch control held down by one finger: `onPress` when the finger lands on it, `onRelease`
// when that finger lifts (wherever it is by then). A Selectable beside it that is not
// interactable keeps it from pressing.
class OnScreenButton : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Reflect(TypeRegistry& registry);

    Event<> onPress;
    Event<> onRelease;

    bool isHeld() const { return _pointerId != NoPointer; }
    int pointerId() const { return _pointerId; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    // A disabled or hidden button lets go, so that nothing stays held.
    void OnDisable() override;

private:
    static constexpr int NoPointer = -1000;
    int _pointerId = NoPointer;
};

} // namespace engine
