#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class BoxCollider2D;
class TypeRegistry;
} // namespace engine

enum class TreeType { Regular = 0, Snow_Less = 1, Snow_Full = 2 };

// A tree's look by season, and whether attacks can hit it.
class TreeObject : public engine::Behaviour {
public:
    TreeType treeType = TreeType::Regular;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    bool isHittable = true;

    void Start() override;
    static void Reflect(engine::TypeRegistry& registry);
};
