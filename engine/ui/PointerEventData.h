#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"

namespace engine {

class GameObject;

// One pointer (a finger or the mouse) as the event system tracks it. Positions are screen pixels
// from the bottom-left corner, as the input layer reports touches.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    Ref<GameObject> pointerEnter;    // topmost target under the pointer
    Ref<GameObject> pointerPress;    // the object that took the press
    Ref<GameObject> pointerDrag;     // the object that takes the drag
    Ref<GameObject> rawPointerPress; // what was hit when pressed, handler or not
    bool useDragThreshold = true;    // cleared by controls that follow the pointer from the first pixel
    bool used = false;

    void Use() { used = true; }
};

} // namespace engine
