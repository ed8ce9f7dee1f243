#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class TypeRegistry;
}
class FloatVariable;

// Grows and shrinks one touch button in steps of 0.1 while its layout is edited, keeping the
// scale in the shared value that the controls record saves. The bound is tested before the step,
// so the last step may pass it once.
class ButtonResizer : public engine::Behaviour {
public:
    FloatVariable* scaleData = nullptr;
    engine::Ref<engine::GameObject> button;
    float buttonSize = 0.0f;
    float maxButtonSize = 1.0f;
    float minButtonSize = 0.3f;
    std::vector<engine::Ref<engine::GameObject>> resizeButtons;
    engine::Vector3 buttonSizeVector;

    void Start() override;
    void IncreaseButtonSize();
    void DecreaseButtonSize();
    // Back to buttonSize on screen; the shared value keeps what was saved.
    void ResetScale();
    void ToggleResizeButtons(bool val);

    float currentSize() const { return _buttonSize; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    void ApplyScale(float size);
    float _buttonSize = 0.0f;
};
