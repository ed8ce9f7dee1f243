/*
 * Resizes an object's rectangle to the preferred size of its layout group or, failing that, of its
 * text, on the axes set to do so.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void ContentSizeFitter::Fit(FontCache& fonts) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Vector2 preferred;
    // The group is asked first, so on an object with both the text's size is ignored.
    if (auto* group = GetComponent<LayoutGroup>())
        preferred = group->PreferredSize();
    else if (auto* text = GetComponent<Text>())
        preferred = text->PreferredSize(fonts);
    else
        return;
    // Starting from the current size keeps an unconstrained axis as it is: (300, 40) fitted
    // vertically to a preferred (120, 90) becomes (300, 90).
    Vector2 size = rt->size();
    if (horizontalFit == FitMode::PreferredSize) size.x = preferred.x;
    if (verticalFit == FitMode::PreferredSize) size.y = preferred.y;
    rt->SetSize(size);
}

void ContentSizeFitter::Reflect(TypeRegistry& registry) {
    registry.Add<ContentSizeFitter, Behaviour>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

} // namespace engine
