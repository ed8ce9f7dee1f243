#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class CanvasGroup;
class ContentSizeFitter;
class GameObject;
class Graphic;
class LayoutGroup;
class Mask;
class RectMask2D;
class RectTransform;
class UiDrawInputs;

// The components of one interface object that the layout and drawing walks visit, and its child
// rectangles in order. Gathered again only once the hierarchy has changed, so that a steady frame
// looks nothing up.
struct UiNodeParts {
    std::uint64_t version = 0;
    std::vector<CanvasGroup*> groups;
    std::vector<Graphic*> graphics;
    std::vector<ContentSizeFitter*> fitters;
    std::vector<LayoutGroup*> layoutGroups;
    std::vector<RectTransform*> children;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;

    // Whether it holds a group, mask, fitter or layout group, whose public fields the canvas
    // compares each frame, and writes those fields.
    bool HasWatchedParts() const {
        return !groups.empty() || mask || rectMask || !fitters.empty() || !layoutGroups.empty();
    }
    void AddWatchedInputs(UiDrawInputs& inputs) const;

    // Refills the lists in place (they keep their room) from the object's components and children.
    void Gather(const GameObject& object);
};

} // namespace engine
