#pragma once

#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class TypeRegistry;

class Sprite;

enum class ImageType { Simple, Filled };

// A sprite, or a plain colour when it has none, stretched over its rectangle; filled images
// show only `fillAmount` of their width from the left.
class Image : public Graphic {
public:
    static void Reflect(TypeRegistry& registry);

    Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    float fillAmount = 1.0f;

    void SetSprite(Sprite* s) { sprite = s; }
    void SetFillAmount(float amount);
    // A picture made at run time (video frames); shown instead of the sprite while set.
    void SetPixels(std::shared_ptr<const PixelImage> pixels) { _pixels = std::move(pixels); }
    const std::shared_ptr<const PixelImage>& pixels() const { return _pixels; }

    void AddDrawCommands(UiDrawList& list, const UiDrawState& state) const override;
    void AddDrawInputs(UiDrawInputs& inputs) const override;

private:
    std::shared_ptr<const PixelImage> _pixels;
};

} // namespace engine
