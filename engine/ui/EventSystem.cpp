/*
 * Routes presses, moves, releases and typed text to handler components in the object tree. Each
 * pointer has a record of what it hovers, presses and drags; a finger's record is dropped when it
 * lifts, the mouse's stays for hovering. A press picks the press and drag targets, moves update
 * the hover and may turn the press into a drag, and a release sends the closing events and clears
 * the targets. Text goes to the selected object instead, wherever the pointers are.
 */
#include "engine/ui/EventSystem.h"

#include "engine/object/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiModule.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace detail {
bool TakesEvents(Component& component) {
    // Components that are not behaviours have no enabled flag to check, so this test alone decides
    // for them.
    if (component.destructionRequested() || !component.gameObject().activeInHierarchy()) return false;
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    return !behaviour || behaviour->enabled();
}
} // namespace detail

namespace {
// Lists the object first and its root last. Null gives an empty list, so UpdateEnter needs no
// special case for a pointer over nothing.
std::vector<GameObject*> Chain(GameObject* o) {
    std::vector<GameObject*> chain;
    for (; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) chain.push_back(o);
    return chain;
}
bool In(const std::vector<GameObject*>& chain, GameObject* o) {
    return std::find(chain.begin(), chain.end(), o) != chain.end();
}
} // namespace

GameObject* EventSystem::Raycast(Vector2 screenPosition) const {
    Graphic* hit = _ui.Raycast(screenPosition);
    return hit ? &hit->gameObject() : nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto found = _pointers.find(pointerId);
    return found != _pointers.end() && found->second.pointerEnter;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto found = _pointers.find(pointerId);
    // The address holds until the record is erased, which for a finger happens on release.
    return found == _pointers.end() ? nullptr : &found->second;
}

void EventSystem::Reset() {
    _pointers.clear();
    _selected.Reset();
}

// Objects on both chains hear nothing: going from one button to another in the same panel exits
// the first and enters the second, while the panel stays entered.
void EventSystem::UpdateEnter(PointerEventData& data, GameObject* hit) {
    GameObject* old = data.pointerEnter.Get();
    if (old == hit) return;
    const std::vector<GameObject*> oldChain = Chain(old);
    const std::vector<GameObject*> newChain = Chain(hit);
    for (GameObject* o : oldChain) {
        if (!In(newChain, o)) Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    // Set between the two passes, so exit handlers still find the old object in the data and enter
    // handlers find the new one.
    data.pointerEnter.Reset(hit);
    for (GameObject* o : newChain) {
        if (!In(oldChain, o))
            Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
    PointerEventData& data = _pointers[pointerId];
    data.pointerId = pointerId;
    data.delta = position - data.position;
    data.position = position;
    data.pressPosition = position;
    // The press state is filled in before any handler runs, so a handler can still change it, for
    // instance clear useDragThreshold to let the next move start the drag at once.
    data.pressed = true;
    data.dragging = false;
    data.eligibleForClick = true;
    data.useDragThreshold = true;
    data.used = false;

    GameObject* hit = Raycast(position);
    UpdateEnter(data, hit);
    data.rawPointerPress.Reset(hit);

    GameObject* press =
        ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that takes clicks but not presses still becomes the press target, or the release
    // would have nothing to match.
    if (!press) press = HandlerOf<IPointerClickHandler>(hit);
    // A press anywhere else ends editing of the selected field.
    if (_selected && _selected.Get() != press) SetSelected(nullptr);
    data.pointerPress.Reset(press);
    data.clickCount = 1;

    // Looked up apart from the press target, so a button and the scroll view around it can both
    // follow the same pointer.
    data.pointerDrag.Reset(HandlerOf<IDragHandler>(hit));
    Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(PointerEventData& data, Vector2 position) {
    data.delta = position - data.position;
    data.position = position;
    UpdateEnter(data, Raycast(position));
    if (!data.pressed || !data.pointerDrag) return;
    if (!data.dragging) {
        // Measured from the press point, not the last move, so slow motion adds up. With a
        // threshold of 10, a press at (100, 100) becomes a drag at (106, 108), exactly 10 away.
        const bool far =
            !data.useDragThreshold || Vector2::Distance(data.pressPosition, position) >= pixelDragThreshold;
        if (!far) return;
        Execute<IBeginDragHandler>(data.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // Dragging something else than what was pressed cancels the press (a button in a scroll view).
        if (data.pointerPress && data.pointerPress.Get() != data.pointerDrag.Get()) {
            // The press ends here with its up event; clearing pointerPress below keeps PointerUp
            // from sending a second one.
            Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress.Reset();
        }
    }
    Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
    auto found = _pointers.find(pointerId);
    if (found == _pointers.end()) {
        if (pointerId != MousePointerId) return; // a finger that never touched down
        // The mouse hovers without pressing, so its first move creates the record. Starting it at
        // this position makes the first delta zero.
        found = _pointers.emplace(pointerId, PointerEventData{}).first;
        found->second.pointerId = pointerId;
        found->second.position = position;
    }
    Move(found->second, position);
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
    auto found = _pointers.find(pointerId);
    if (found == _pointers.end() || !found->second.pressed) return;
    PointerEventData& data = found->second;
    // Releasing at a new point counts as a move first, so it can still cross the threshold, begin
    // a drag and cancel the click.
    if (position != data.position) Move(data, position);

    GameObject* hit = Raycast(position);
    GameObject* press = data.pointerPress.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The release must lead to the object that was pressed. Sliding from a button's label to its
    // icon still clicks when both lead up to that button.
    if (press && data.eligibleForClick && HandlerOf<IPointerClickHandler>(hit) == press) {
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });

    data.pressed = false;
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.pointerDrag.Reset();
    data.rawPointerPress.Reset();
    if (pointerId != MousePointerId) {
        // A lifted finger leaves whatever it was over.
        UpdateEnter(data, nullptr);
        // This ends the life of `data`, which refers into the map, so nothing may use it
        // afterwards.
        _pointers.erase(pointerId);
    }
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* old = _selected.Get();
    if (old == object) return;
    // Stored before the old object is told, so its OnDeselect already sees the new selection.
    _selected.Reset(object);
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
}

void EventSystem::TextInput(std::string_view utf8) {
    Execute<ITextInputHandler>(_selected.Get(), [&](ITextInputHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::Backspace() {
    Execute<ITextInputHandler>(_selected.Get(), [](ITextInputHandler& h) { h.OnBackspace(); });
}

void EventSystem::Submit() {
    Execute<ITextInputHandler>(_selected.Get(), [](ITextInputHandler& h) { h.OnSubmit(); });
}

} // namespace engine
