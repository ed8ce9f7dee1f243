#pragma once

#include "engine/asset/Asset.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

#include <string>

namespace engine {
class TypeRegistry;
}

// A shared link to a scene object's transform (the hero's, for followers and cameras).
class TransformVariable : public engine::DataAsset {
public:
    std::string DeveloperDescription;
    engine::Ref<engine::Transform> Value;

    void SetValue(engine::Transform* value) { Value = value; }

    static void Reflect(engine::TypeRegistry& registry);
};
