#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/platform/RuntimePlatform.h"

#include <vector>

namespace engine {
class RectTransform;
class TypeRegistry;
} // namespace engine

// Hides the touch buttons on the Windows desktop player, which is played with keys and pads.
class UIController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::RectTransform>> _mobileUIButtons;

    void Start() override;
    void ApplyPlatform(engine::RuntimePlatform platform);

    static void Reflect(engine::TypeRegistry& registry);
};
