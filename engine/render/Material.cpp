#include "engine/render/Material.h"

namespace engine {

float Material::GetFloat(const std::string& property) const {
    auto it = properties.find(property);
    return it == properties.end() ? 0.0f : it->second;
}

std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>();
    copy->SetName(name() + " (copy)");
    copy->SetType(type());
    copy->color = color;
    copy->flashColor = flashColor;
    copy->mainTextureScale = mainTextureScale;
    copy->properties = properties;
    return copy;
}

} // namespace engine
