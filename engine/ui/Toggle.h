#pragma once

#include "engine/object/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class TypeRegistry;

class Graphic;

// A switch flipped by a click; its check graphic is shown while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Reflect(TypeRegistry& registry);

    bool isOn = true;
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void Start() override { ShowCheck(); }
    void OnPointerClick(PointerEventData& e) override;

private:
    void ShowCheck();
};

} // namespace engine
