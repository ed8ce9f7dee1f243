/*
 * Glides a scroll view's content to the nearest element once the drag is over. The drag handlers
 * only set a flag and turn inertia on; Update does the work each frame, copying the group's
 * elements, picking a target with FindNearest and moving towards it in Position. The content group
 * supplies and places the elements, so without one the menu does nothing.
 */
#include "interface/widgets/SwipeMenu.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "interface/widgets/SwipeMenuContentGroup.h"

#include <algorithm>
#include <cmath>

void SwipeMenu::Awake() { _scrollRect = gameObject().GetComponent<engine::ScrollRect>(); }

void SwipeMenu::Start() {
    if (contentGroup) _contentChildrens = contentGroup->Elements();
    // Unrestricted movement lets the content travel far enough to centre the first and last
    // elements too.
    if (_scrollRect) _scrollRect->SetMovementType(engine::MovementType::Unrestricted);
}

void SwipeMenu::OnBeginDrag(engine::PointerEventData&) {
    // Position switches inertia off while snapping, so each drag has to switch it on again for the
    // flick to coast.
    if (_scrollRect) _scrollRect->SetInertia(true);
    _isScrolling = true;
}

void SwipeMenu::OnEndDrag(engine::PointerEventData&) { _isScrolling = false; }

void SwipeMenu::Update() {
    if (!contentGroup) return;
    // Copied anew each frame because the group rebuilds its list; pointers kept from earlier
    // frames could be to elements since removed.
    _contentChildrens.assign(contentGroup->Elements().begin(), contentGroup->Elements().end());
    if (_isScrolling || _contentChildrens.empty()) return;
    Position(FindNearest());
}

// Comparing index + 1 with the size avoids subtracting from an unsigned zero.
bool SwipeMenu::Excluded(std::size_t index) const {
    const bool left = excludedForSnap == ExcludedSides::Left || excludedForSnap == ExcludedSides::LeftAndRight;
    const bool right = excludedForSnap == ExcludedSides::Right || excludedForSnap == ExcludedSides::LeftAndRight;
    return (left && index == 0) || (right && index + 1 == _contentChildrens.size());
}

// With fewer than three elements the target is the origin. From three up, at least one element
// remains even when both ends are excluded, so a target is always found.
engine::Vector2 SwipeMenu::FindNearest() const {
    if (_contentChildrens.size() < 3 || !_scrollRect || !_scrollRect->content) return {0.0f, 0.0f};
    const float contentX = _scrollRect->content->anchoredPosition().x;
    engine::Vector2 target;
    float nearest = 0.0f;
    bool found = false;
    for (std::size_t i = 0; i < _contentChildrens.size(); ++i) {
        if (Excluded(i)) continue;
        const engine::Vector2 at = _contentChildrens[i]->anchoredPosition();
        // An element is centred when the content's offset is the negative of its x. For elements
        // at -200, 0 and 200 and content at -130 the distances are 330, 130 and 70, so the target
        // is -200. On a tie the earlier element wins.
        const float distance = std::abs(at.x + contentX);
        if (!found || distance < nearest) {
            found = true;
            nearest = distance;
            target = {-at.x, -at.y};
        }
    }
    return target;
}

// Needs a non-empty element list, which Update checks before calling.
void SwipeMenu::Position(engine::Vector2 target) {
    if (!_scrollRect || !_scrollRect->content) return;
    engine::RectTransform& content = *_scrollRect->content;
    const float x = content.anchoredPosition().x;
    const float first = -_contentChildrens.front()->anchoredPosition().x;
    const float last = -_contentChildrens.back()->anchoredPosition().x;
    const bool between = x > std::min(first, last) && x < std::max(first, last);
    // At or beyond the offsets that centre the end elements, inertia goes off whatever the speed.
    if (!between) _scrollRect->SetInertia(false);
    const float speed = std::abs(_scrollRect->velocity.x);
    const auto strength = static_cast<float>(snapStrength);
    if (speed < strength) _scrollRect->SetInertia(false);
    if (speed > strength) return; // the flick coasts
    // The share of the remaining way covered this frame: speed 5 at 0.02 s gives 0.1, so x goes
    // from -130 to -137 for a target of -200. The clamp keeps a long frame from overshooting.
    const float t = std::clamp(snapSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    content.SetAnchoredPosition({x + (target.x - x) * t, 0.0f});
}

// The menu's own list is not touched here; it takes in the new element at the next Update.
void SwipeMenu::AddElement(engine::RectTransform& element) {
    if (contentGroup) contentGroup->AddElementToEnd(element);
}

void SwipeMenu::Reflect(engine::TypeRegistry& registry) {
    using Self = SwipeMenu;
    registry.Add<SwipeMenu, engine::Behaviour>("SwipeMenu")
        .Field("snapSpeed", &Self::snapSpeed)
        .Field("snapStrength", &Self::snapStrength)
        .Field("excludedForSnap", &Self::excludedForSnap)
        .Field("contentGroup", &Self::contentGroup);
}
