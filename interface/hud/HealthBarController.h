#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Image;
class Text;
class Transform;
class TypeRegistry;
} // namespace engine
class HealthBar;

// The small bar over an enemy: transparent until its health changes, then shown for a while. The
// count runs from the first change of a showing, so further hits do not lengthen it.
class HealthBarController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> parentTransform;
    float healthBarTimeout = 5.0f;
    float healthBarFadeOutTime = 2.0f;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Image> healthBarBorderBackground;
    engine::Ref<engine::Image> healthBarBorder;
    engine::Ref<engine::Image> healthBarFill;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Answers every change of the bar's health; the argument is not used.
    void ActivateHealthBar(bool val);

    bool shown() const { return _hideHealthbar; }
    float timer() const { return _timer; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    void FadeTo(float alpha, float duration);

    engine::Ref<HealthBar> _healthBar;
    engine::Vector3 _transformVector;
    float _timer = 0.0f;
    bool _hideHealthbar = false;
};
