/*
 * Holds an element inside the visible part of a scroll view by moving it along x whenever the view
 * scrolls. Enabling subscribes to the view's change event; each event turns the scroll position
 * into an offset in content units, and Snap then compares the element's edges with the window that
 * starts there. Awake must have found the element's rectangle, or Snap does nothing.
 */
#include "interface/widgets/SnapToEdge.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void SnapToEdge::Awake() { rectTransform = gameObject().GetComponent<engine::RectTransform>(); }

// Without a scroll view nothing is subscribed, and one assigned later is picked up only at the
// next enable.
void SnapToEdge::OnEnable() {
    if (!scrollView) return;
    _subscribed = scrollView.Get();
    _subscribed->onValueChanged.AddListener(this, &SnapToEdge::Scrolled);
}

void SnapToEdge::OnDisable() {
    // The remembered pointer is used only while the reference still yields that same view.
    if (_subscribed && scrollView.Get() == _subscribed)
        _subscribed->onValueChanged.RemoveListener(this, &SnapToEdge::Scrolled);
    _subscribed = nullptr;
}

// Falls back to the scroll view's own rectangle when no viewport is set, and to 0 when there is
// neither.
float SnapToEdge::ViewportWidth() const {
    if (!scrollView) return 0.0f;
    const engine::RectTransform* viewport = scrollView->viewport
                                                ? scrollView->viewport.Get()
                                                : scrollView->gameObject().GetComponent<engine::RectTransform>();
    return viewport ? viewport->size().x : 0.0f;
}

// Scales the position by the width that is out of view: content 1000 wide in a viewport of 300 at
// position 0.5 gives an offset of 350.
void SnapToEdge::Scrolled(engine::Vector2 position) {
    const float contentWidth = scrollView && scrollView->content ? scrollView->content->size().x : 0.0f;
    currentScrollPosition = position.x * (contentWidth - ViewportWidth());
    Snap();
}

// Takes x as the element's left edge. With offset 350, viewport 300 and width 100, an element at
// 200 moves to 350, one at 600 moves to 550, and one between those two stays put.
void SnapToEdge::Snap() {
    if (!rectTransform) return;
    const float viewport = ViewportWidth();
    const float p = rectTransform->anchoredPosition().x;
    const float w = rectTransform->size().x;
    if (currentScrollPosition > p) {
        rectTransform->SetAnchoredX(currentScrollPosition);
    } else if (p + w > currentScrollPosition + viewport) {
        rectTransform->SetAnchoredX(currentScrollPosition + viewport - w);
    }
}

void SnapToEdge::Reflect(engine::TypeRegistry& registry) {
    using Self = SnapToEdge;
    registry.Add<SnapToEdge, engine::Behaviour>("SnapToEdge")
        .Field("scrollView", &Self::scrollView)
        .Field("currentScrollPosition", &Self::currentScrollPosition)
        .Method("Snap", &Self::Snap);
}
