#include "engine/ui/UiModule.h"

#include "engine/input/InputSystem.h"

#include "engine/Runtime.h"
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
bool IsRootCanvas(const Canvas& canvas) {
    RectTransform* rt = canvas.GetComponent<RectTransform>();
    return rt && !rt->parentRect();
}

void WalkNode(RectTransform& node, UiDrawState state, const std::function<void(Graphic&, const UiDrawState&)>& visit) {
    GameObject& object = node.gameObject();
    if (!object.activeSelf()) return;
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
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
    Mask* mask = object.GetComponent<Mask>();
    if (mask && !mask->enabled()) mask = nullptr;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->enabled()) continue;
        if (mask && !mask->showMaskGraphic) {
            // An unseen mask graphic still catches the pointer.
            UiDrawState hidden = state;
            hidden.alpha = 0.0f;
            visit(*graphic, hidden);
            continue;
        }
        visit(*graphic, state);
    }
    const Rect own = node.CanvasRect();
    auto* rectMask = object.GetComponent<RectMask2D>();
    if ((rectMask && rectMask->enabled()) || (mask && mask->shape == MaskShape::Rectangle)) {
        state.clip = state.clip ? state.clip->Intersect(own) : own;
    }
    if (mask && mask->shape == MaskShape::Ellipse) state.ellipseMask = own;
    for (Transform* child : node.transform().children()) {
        if (auto* childRect = child->gameObject().GetComponent<RectTransform>()) WalkNode(*childRect, state, visit);
    }
}

void LayoutNode(RectTransform& node, FontCache& fonts) {
    if (!node.gameObject().activeSelf()) return;
    for (ContentSizeFitter* fitter : node.GetComponents<ContentSizeFitter>()) {
        if (fitter->enabled()) fitter->Fit(fonts);
    }
    for (LayoutGroup* group : node.GetComponents<LayoutGroup>()) {
        if (group->enabled()) group->Arrange();
    }
    for (Transform* child : node.transform().children()) {
        if (auto* childRect = child->gameObject().GetComponent<RectTransform>()) LayoutNode(*childRect, fonts);
    }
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

UiModule* UiModule::Of(Runtime& runtime) { return runtime.GetModule<UiModule>(); }

Vector2 UiModule::screenSize() const {
    if (_screenSize.x > 0.0f && _screenSize.y > 0.0f) return _screenSize;
    return UiRenderBridge::TargetSize(_runtime);
}

std::vector<Canvas*> UiModule::Canvases() const {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : _runtime.FindObjectsOfType<Canvas>()) {
        if (canvas->enabled() && IsRootCanvas(*canvas)) canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->IsScreenSpace() != b->IsScreenSpace()) return !a->IsScreenSpace();
        return a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

void UiModule::UpdateLayout() {
    // Twice, so that a group sized by its children sees their fitted sizes.
    for (int pass = 0; pass < 2; ++pass) {
        for (Canvas* canvas : Canvases()) LayoutNode(*canvas->GetComponent<RectTransform>(), _fonts);
    }
}

void UiModule::Walk(const std::function<void(Graphic&, const UiDrawState&)>& visit) const {
    for (Canvas* canvas : Canvases()) {
        UiDrawState state;
        state.canvas = canvas;
        WalkNode(*canvas->GetComponent<RectTransform>(), state, visit);
    }
}

Graphic* UiModule::Raycast(Vector2 screenPosition) const {
    Graphic* top = nullptr;
    // Later in drawing order is on top, so the last hit wins.
    Walk([&](Graphic& graphic, const UiDrawState& state) {
        if (!state.canvas->IsScreenSpace()) return;
        if (graphic.Raycast(state.canvas->ScreenToCanvas(screenPosition), state)) top = &graphic;
    });
    return top;
}

const std::vector<UiDrawList>& UiModule::BuildDrawLists() {
    _drawLists.clear();
    const Canvas* current = nullptr;
    Walk([&](Graphic& graphic, const UiDrawState& state) {
        if (state.canvas != current) {
            current = state.canvas;
            _drawLists.push_back({current, !current->IsScreenSpace(), current->sortingOrder, {}});
        }
        if (state.alpha > 0.0f) graphic.AddDrawCommands(_drawLists.back(), state);
    });
    return _drawLists;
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
    UpdateLayout();
    BuildDrawLists();
}

} // namespace engine
