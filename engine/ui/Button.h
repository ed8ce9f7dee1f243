#pragma once

#include "engine/object/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class TypeRegistry;

// Raises `onClick` when pressed and released over it while interactable. The responses bound in
// the scene and the listeners added at run time are kept apart (RemoveAllListeners leaves the
// scene's).
class Button : public Selectable, public IPointerClickHandler {
public:
    static void Reflect(TypeRegistry& registry);

    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // What a click does, for code and for keyboard or gamepad submit.
    void Press();
};

} // namespace engine
