#pragma once

#include "core/values/References.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/platform/RuntimePlatform.h"

#include <vector>

class ControlsDataSO;

namespace engine {
class RectTransform;
class TypeRegistry;
} // namespace engine

// Hides the touch buttons on a desktop, which is played with keys and pads, unless the control
// options chose touch there.
class UIController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::RectTransform>> _mobileUIButtons;
    // The chosen control type; while it names none, the controls record's, then the default.
    StringReference controlsType;
    ControlsDataSO* controlsData = nullptr;

    void Start() override;
    void ApplyPlatform(engine::RuntimePlatform platform);

    static void Reflect(engine::TypeRegistry& registry);
};
