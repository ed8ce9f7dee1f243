#include "engine/ui/UiModule.h"

#include "engine/input/InputSystem.h"

#include "engine/Runtime.h"
#include "engine/object/HierarchyVersion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRasteriser.h"
#include "engine/ui/UiRenderBridge.h"

#include <algorithm>

namespace engine {

namespace {
// World-space canvases first, then screen-space ones by sorting order.
bool DrawsBefore(const Canvas& a, const Canvas& b) {
    if (a.IsScreenSpace() != b.IsScreenSpace()) return !a.IsScreenSpace();
    return a.sortingOrder < b.sortingOrder;
}

bool IsRootCanvas(const Canvas& canvas) {
    RectTransform* rt = canvas.GetComponent<RectTransform>();
    return rt && !rt->parentRect();
}

// A template over the visitor, so that the frame's own walks build no std::function.
// The walks index the node's lists rather than iterate them: a visit that changed the hierarchy
// would have them gathered again under the loop.
template <class Visit> void WalkNode(RectTransform& node, UiDrawState state, const Visit& visit) {
    if (!node.gameObject().activeSelf()) return;
    const UiNodeParts& parts = node.Parts();
    for (CanvasGroup* group : parts.groups) {
        if (!group->enabled()) continue;
        if (group->ignoreParentGroups) {
            state.alpha = 1.0f;
            state.blocksRaycasts = true;
            state.interactable = true;
        }
        state.alpha *= group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        state.interactable = state.interactable && group->interactable;
    }
    Mask* mask = parts.mask && parts.mask->enabled() ? parts.mask : nullptr;
    const bool hideMaskGraphic = mask && !mask->showMaskGraphic;
    RectMask2D* rectMask = parts.rectMask;
    for (std::size_t i = 0; i < node.Parts().graphics.size(); ++i) {
        Graphic& graphic = *node.Parts().graphics[i];
        if (!graphic.enabled()) continue;
        if (hideMaskGraphic) {
            // An unseen mask graphic still catches the pointer.
            UiDrawState hidden = state;
            hidden.alpha = 0.0f;
            visit(graphic, hidden);
            continue;
        }
        visit(graphic, state);
    }
    const Rect own = node.CanvasRect();
    if ((rectMask && rectMask->enabled()) || (mask && mask->shape == MaskShape::Rectangle)) {
        state.clip = state.clip ? state.clip->Intersect(own) : own;
    }
    if (mask && mask->shape == MaskShape::Ellipse) state.ellipseMask = own;
    for (std::size_t i = 0; i < node.Parts().children.size(); ++i) WalkNode(*node.Parts().children[i], state, visit);
}

void LayoutNode(RectTransform& node, FontCache& fonts) {
    if (!node.gameObject().activeSelf()) return;
    for (std::size_t i = 0; i < node.Parts().fitters.size(); ++i) {
        ContentSizeFitter& fitter = *node.Parts().fitters[i];
        if (fitter.enabled()) fitter.Fit(fonts);
    }
    for (std::size_t i = 0; i < node.Parts().layoutGroups.size(); ++i) {
        LayoutGroup& group = *node.Parts().layoutGroups[i];
        if (group.enabled()) group.Arrange();
    }
    for (std::size_t i = 0; i < node.Parts().children.size(); ++i) LayoutNode(*node.Parts().children[i], fonts);
}

void AddVector(UiDrawInputs& inputs, Vector2 v) {
    inputs.Add(v.x);
    inputs.Add(v.y);
}

// What layout and the draw walk read at one object and below it, in walk order (the objects
// themselves are those of the hierarchy count the canvas's record starts with); the objects
// visited go to the canvas's watch.
void RecordNode(const RectTransform& node, UiDrawInputs& inputs, UiCanvasWatch& watch) {
    watch.Add(node);
    const bool active = node.gameObject().activeSelf();
    inputs.Add(active);
    if (!active) return;
    const Vector2 anchorMin = node.anchorMin(), anchorMax = node.anchorMax(), pivot = node.pivot();
    const Vector2 position = node.anchoredPosition(), sizeDelta = node.sizeDelta();
    const float rect[] = {anchorMin.x, anchorMin.y, anchorMax.x, anchorMax.y, pivot.x,
                          pivot.y,     position.x,  position.y,  sizeDelta.x, sizeDelta.y};
    inputs.Add(rect);
    inputs.Add(node.transform().version());
    const UiNodeParts& parts = node.Parts();
    parts.AddWatchedInputs(inputs);
    for (const Graphic* graphic : parts.graphics) graphic->AddDrawInputs(inputs);
    for (std::size_t i = 0; i < parts.children.size(); ++i) RecordNode(*parts.children[i], inputs, watch);
}

// True when the canvas's kept record came out the same.
bool RecordCanvas(const Canvas& canvas, const RectTransform& root, UiDrawInputs& inputs, UiCanvasWatch& watch) {
    inputs.Begin();
    watch.Begin(canvas);
    // Which objects and components there are, and how they hang together: while the count stands,
    // the walk below meets the same ones in the same order, so only their values are written.
    inputs.Add(HierarchyVersion::Current());
    inputs.Add(canvas.renderMode);
    inputs.Add(canvas.scaleMode);
    inputs.Add(canvas.sortingOrder);
    AddVector(inputs, canvas.ScreenSize());
    AddVector(inputs, canvas.ReferenceResolution());
    inputs.Add(canvas.ScaleFactor());
    RecordNode(root, inputs, watch);
    watch.End();
    return inputs.End();
}
} // namespace

UiModule::UiModule(Runtime& runtime) : _runtime(runtime), _events(*this) {
    _overlay = UiRenderBridge::Attach(runtime, *this);
}

UiModule::~UiModule() = default;

UiRasteriser& UiModule::Rasteriser() {
    if (!_rasteriser) _rasteriser = std::make_unique<UiRasteriser>(_fonts);
    _rasteriser->spriteSurface = spriteSurface;
    return *_rasteriser;
}

void UiModule::DrawOverlay(SDL_Renderer* renderer, const std::function<Vector2(Vector2)>& worldToPixel) {
    Rasteriser().Draw(renderer, _drawLists, worldToPixel);
}

void UiModule::DrawWorld(SDL_Renderer* renderer, const std::function<Vector2(Vector2)>& worldToPixel) {
    for (const UiDrawList& list : _drawLists) {
        if (list.worldSpace) Rasteriser().Draw(renderer, list, worldToPixel);
    }
}

void UiModule::DrawScreen(SDL_Renderer* renderer) {
    for (const UiDrawList& list : _drawLists) {
        if (!list.worldSpace) Rasteriser().Draw(renderer, list);
    }
}

Vector2 UiModule::screenSize() const {
    if (_screenSize.x > 0.0f && _screenSize.y > 0.0f) return _screenSize;
    return UiRenderBridge::TargetSize(_runtime);
}

void UiModule::Register(Canvas& canvas) {
    // A canvas shown again (a pooled floating text) takes the record room another left behind.
    if (!_spareInputs.empty()) {
        canvas._drawInputs.Adopt(std::move(_spareInputs.back()));
        _spareInputs.pop_back();
    }
    canvas._changed = true;
    canvas._watch.Reset();
    _canvases.Add(canvas, canvas._uiSlot);
}

void UiModule::Unregister(Canvas& canvas) {
    _spareInputs.push_back(canvas._drawInputs.Release());
    _canvases.Remove(canvas._uiSlot);
}

const std::vector<Canvas*>& UiModule::Canvases() const {
    _roots.clear();
    _canvases.ForEach([this](Canvas& canvas) {
        if (IsRootCanvas(canvas)) _roots.push_back(&canvas);
    });
    // Enable order breaks ties; the list is in that order, so a plain insertion sort keeps it
    // (and needs no scratch memory, unlike a stable sort).
    for (std::size_t i = 1; i < _roots.size(); ++i) {
        Canvas* canvas = _roots[i];
        std::size_t j = i;
        for (; j > 0 && DrawsBefore(*canvas, *_roots[j - 1]); --j) _roots[j] = _roots[j - 1];
        _roots[j] = canvas;
    }
    return _roots;
}

void UiModule::UpdateLayout() {
    // Twice, so that a group sized by its children sees their fitted sizes.
    for (int pass = 0; pass < 2; ++pass) {
        for (Canvas* canvas : Canvases()) LayoutNode(*canvas->GetComponent<RectTransform>(), _fonts);
    }
}

template <class Visit> void UiModule::WalkCanvases(const Visit& visit) const {
    // A copy of the root list, reused: a visit may ask for the canvases again.
    _walkRoots.assign(Canvases().begin(), Canvases().end());
    for (Canvas* canvas : _walkRoots) {
        UiDrawState state;
        state.canvas = canvas;
        WalkNode(*canvas->GetComponent<RectTransform>(), state, visit);
    }
}

void UiModule::Walk(const std::function<void(Graphic&, const UiDrawState&)>& visit) const { WalkCanvases(visit); }

Graphic* UiModule::Raycast(Vector2 screenPosition) const {
    Graphic* top = nullptr;
    // Later in drawing order is on top, so the last hit wins.
    WalkCanvases([&](Graphic& graphic, const UiDrawState& state) {
        if (!state.canvas->IsScreenSpace()) return;
        if (graphic.Raycast(state.canvas->ScreenToCanvas(screenPosition), state)) top = &graphic;
    });
    return top;
}

const std::vector<UiDrawList>& UiModule::BuildDrawLists() {
    RefreshCanvases(false);
    return _drawLists;
}

void UiModule::RefreshCanvases(bool layout) {
    // The lists and their commands are refilled in place, so that a steady frame allocates nothing.
    _previousDrawLists.swap(_drawLists);
    _drawLists.clear();
    // Both lists grow together, so that one more canvas shown costs one frame's allocation.
    _drawLists.reserve(_previousDrawLists.capacity());
    // A copy of the root list, reused: a visit may ask for the canvases again.
    _walkRoots.assign(Canvases().begin(), Canvases().end());
    for (Canvas* canvas : _walkRoots) RefreshCanvas(*canvas, layout);
    // Lists not needed this frame keep their room for a canvas that shows again.
    for (UiDrawList& list : _previousDrawLists) {
        if (list.canvas) _spareDrawLists.push_back(std::move(list));
    }
    _previousDrawLists.clear();
}

void UiModule::RefreshCanvas(Canvas& canvas, bool layout) {
    // Nothing marked and nothing watched moved: the kept list stands without a look at the objects.
    if (!canvas._changed && canvas._watch.Unchanged(canvas) && (!canvas._drawListed || KeepPreviousList(canvas)))
        return;
    RectTransform& root = *canvas.GetComponent<RectTransform>();
    const bool unchanged = RecordCanvas(canvas, root, canvas._drawInputs, canvas._watch);
    // Cleared before layout: what layout writes is in the record taken after it.
    canvas._changed = false;
    if (unchanged && (!canvas._drawListed || KeepPreviousList(canvas))) return;
    if (layout) {
        // Twice, so that a group sized by its children sees their fitted sizes.
        LayoutNode(root, _fonts);
        LayoutNode(root, _fonts);
        RecordCanvas(canvas, root, canvas._drawInputs, canvas._watch);
        canvas._changed = false;
    }
    UiDrawList* list = nullptr;
    UiDrawState start;
    start.canvas = &canvas;
    WalkNode(root, start, [&](Graphic& graphic, const UiDrawState& state) {
        if (!list) list = &FreshList(canvas);
        if (state.alpha > 0.0f) graphic.AddDrawCommands(*list, state);
    });
    canvas._drawListed = list != nullptr;
}

bool UiModule::KeepPreviousList(const Canvas& canvas) {
    for (UiDrawList& list : _previousDrawLists) {
        if (list.canvas != &canvas) continue;
        _drawLists.push_back(std::move(list));
        list.canvas = nullptr; // taken
        return true;
    }
    return false;
}

UiDrawList& UiModule::FreshList(const Canvas& canvas) {
    if (!KeepPreviousList(canvas)) {
        if (_spareDrawLists.empty()) {
            _drawLists.emplace_back();
        } else {
            _drawLists.push_back(std::move(_spareDrawLists.back()));
            _spareDrawLists.pop_back();
        }
    }
    UiDrawList& list = _drawLists.back();
    list.Recycle();
    list.canvas = &canvas;
    list.worldSpace = !canvas.IsScreenSpace();
    list.sortingOrder = canvas.sortingOrder;
    return list;
}

void UiModule::DispatchInput(Runtime& runtime) {
    InputSystem* input = runtime.GetModule<InputSystem>();
    if (!input) return;
    for (const DeviceEvent& event : input->frameEvents()) {
        if (event.kind != DeviceEventKind::Touch) continue;
        switch (event.phase) {
        case TouchPhase::Began:
            _events.PointerDown(event.device, event.position);
            break;
        case TouchPhase::Moved:
            _events.PointerMove(event.device, event.position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            _events.PointerUp(event.device, event.position);
            break;
        }
    }
}

void UiModule::UpdateCamera(Runtime&) {
    if (!_overlay) _overlay = UiRenderBridge::Attach(_runtime, *this);
    RefreshCanvases(true);
}

} // namespace engine
