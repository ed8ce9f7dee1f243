#pragma once

#include "engine/asset/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class TypeRegistry;

// How a renderer's pixels are coloured: a tint, an optional flat flash over the shape (the hit
// flash), a texture scale for repeated line textures, and named numeric shader properties.
// Authored as a data asset: {"type": "Material", "fields": {"flashColor": [1, 1, 1, 1]}}.
class Material : public DataAsset {
public:
    static void Reflect(TypeRegistry& registry);

    Color color = Color::white();
    // Painted over the shape with its alpha as strength; clear means no flash.
    Color flashColor = Color::clear();
    Vector2 mainTextureScale = Vector2::one();
    std::map<std::string, float> properties;

    bool isFlash() const { return flashColor.a > 0.0f; }
    void SetFloat(const std::string& property, float value) { properties[property] = value; }
    float GetFloat(const std::string& property) const;
    bool HasProperty(const std::string& property) const { return properties.count(property) > 0; }
    void SetInt(const std::string& property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(const std::string& property) const { return static_cast<int>(GetFloat(property)); }

    // A new material with the same settings, owned by the caller (a per-use copy).
    std::unique_ptr<Material> Clone() const;
};

} // namespace engine
