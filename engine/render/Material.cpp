/*
 * Holds the lookup, copying and loading of a material's settings. The named numbers live in one
 * float map, which the loader fills and the setters bound in Reflect also write.
 */
#include "engine/render/Material.h"

#include "engine/reflection/TypeBuilder.h"

#include <nlohmann/json.hpp>

namespace engine {

// A missing property reads as 0, just like a stored 0; HasProperty tells them apart.
float Material::GetFloat(const std::string& property) const {
    auto it = properties.find(property);
    return it == properties.end() ? 0.0f : it->second;
}

std::unique_ptr<Material> Material::Clone() const {
    // Settings are copied one by one, so a new field must be added here too or clones will keep
    // its default.
    auto copy = std::make_unique<Material>();
    copy->SetName(name() + " (copy)");
    copy->SetType(type());
    copy->color = color;
    copy->flashColor = flashColor;
    copy->mainTextureScale = mainTextureScale;
    copy->properties = properties;
    return copy;
}

void Material::Reflect(TypeRegistry& registry) {
    registry.Add<Material, DataAsset>("Material")
        .Field("color", &Material::color)
        .Field("flashColor", &Material::flashColor)
        .Field("mainTextureScale", &Material::mainTextureScale)
        .CustomField("properties",
                     [](Material& m, const nlohmann::json& value, LoadContext& context) {
                         if (!value.is_object()) context.Fail("expected an object of numbers");
                         for (const auto& [name, number] : value.items()) {
                             // Adds the property's name to the path for this turn of the loop, so
                             // an error points at the number concerned.
                             PathScope scope(context, name);
                             float read = 0;
                             FieldCodec<float>::Load(read, number, context);
                             // Merges into the map: loading a = 1 over a = 0.5, b = 2 leaves a =
                             // 1, b = 2.
                             m.properties[name] = read;
                         }
                     })
        .Method("SetFloat", &Material::SetFloat)
        .Method("SetInt", &Material::SetInt);
}

} // namespace engine
