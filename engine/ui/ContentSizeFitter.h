#pragma once

#include "engine/object/Behaviour.h"

namespace engine {

class TypeRegistry;

class FontCache;

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its rectangle to what its layout group or text needs, so that a scroll view's content
// grows with the cards put into it.
class ContentSizeFitter final : public Behaviour {
public:
    static void Reflect(TypeRegistry& registry);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit(FontCache& fonts);
};

} // namespace engine
