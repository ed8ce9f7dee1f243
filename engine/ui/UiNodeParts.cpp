/*
 * Caches what the layout and drawing walks need from one interface object, and writes its
 * non-graphic components' settings into the canvas's change record. Gather fills the lists;
 * AddWatchedInputs then reads them without any lookup.
 */
#include "engine/ui/UiNodeParts.h"

#include "engine/object/GameObject.h"
#include "engine/object/HierarchyVersion.h"
#include "engine/object/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawInputs.h"

namespace engine {

namespace {
template <class T> void Collect(const GameObject& object, std::vector<T*>& out) {
    out.clear();
    object.ForEachComponent<T>([&out](T& found) { out.push_back(&found); });
}
} // namespace

// Values go in without names or counts, so two records compare only under the same hierarchy
// count, which RecordCanvas writes first. A new field that layout or drawing reads must be added
// here, or changing it leaves the old draw list standing.
void UiNodeParts::AddWatchedInputs(UiDrawInputs& inputs) const {
    for (const CanvasGroup* group : groups) {
        inputs.Add(group->enabled());
        inputs.Add(group->alpha);
        inputs.Add(group->interactable);
        inputs.Add(group->blocksRaycasts);
        inputs.Add(group->ignoreParentGroups);
    }
    if (mask) {
        inputs.Add(mask->enabled());
        inputs.Add(mask->shape);
        inputs.Add(mask->showMaskGraphic);
    }
    if (rectMask) inputs.Add(rectMask->enabled());
    for (const ContentSizeFitter* fitter : fitters) {
        inputs.Add(fitter->enabled());
        inputs.Add(fitter->horizontalFit);
        inputs.Add(fitter->verticalFit);
    }
    for (const LayoutGroup* group : layoutGroups) group->AddLayoutInputs(inputs);
}

void UiNodeParts::Gather(const GameObject& object) {
    version = HierarchyVersion::Current();
    Collect(object, groups);
    Collect(object, graphics);
    Collect(object, fitters);
    Collect(object, layoutGroups);
    mask = object.GetComponent<Mask>();
    rectMask = object.GetComponent<RectMask2D>();
    children.clear();
    for (Transform* child : object.transform().children()) {
        // A child without a RectTransform is skipped with everything below it: of rect, plain,
        // rect, the list holds the first and third.
        if (auto* rect = child->gameObject().GetComponent<RectTransform>()) children.push_back(rect);
    }
}

} // namespace engine
