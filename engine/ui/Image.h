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

    Image() = default;

    Sprite* sprite() const { return _sprite; }
    void SetSprite(Sprite* s) { Change(_sprite, s); }
    // Not `type`, which names the reflected type of every object.
    ImageType imageType() const { return _type; }
    void SetImageType(ImageType t) { Change(_type, t); }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    // A picture made at run time (video frames); shown instead of the sprite while set.
    void SetPixels(std::shared_ptr<const PixelImage> pixels) {
        _pixels = std::move(pixels);
        MarkCanvasChanged();
    }
    const std::shared_ptr<const PixelImage>& pixels() const { return _pixels; }

    void AddDrawCommands(UiDrawList& list, const UiDrawState& state) const override;
    void AddDrawInputs(UiDrawInputs& inputs) const override;

protected:
    // An image drawn only outside the ellipse mask above it from the start (the circle wipe's cover).
    explicit Image(bool drawOutsideMask) : Graphic(true, drawOutsideMask) {}

private:
    Sprite* _sprite = nullptr;
    ImageType _type = ImageType::Simple;
    float _fillAmount = 1.0f;
    std::shared_ptr<const PixelImage> _pixels;
};

} // namespace engine
