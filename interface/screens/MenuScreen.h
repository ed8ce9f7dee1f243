#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "interface/screens/ScreenBase.h"

namespace engine {
class Button;
}

namespace ScreenManagement {

// A menu screen of one panel and a back button, both sliding on the anchored y. The back button
// answers only once its arrival is over, so a quick double tap cannot leave mid-slide.
class MenuScreen : public ScreenBase {
public:
    static void Reflect(engine::TypeRegistry& registry);

protected:
    void ArriveWithBackButton(engine::RectTransform* panel, engine::Vector2 panelPositions,
                              engine::RectTransform* backButton, engine::Vector2 backButtonPositions,
                              engine::Button* backButtonElement);
    void LeaveWithBackButton(engine::RectTransform* panel, engine::Vector2 panelPositions,
                             engine::RectTransform* backButton, engine::Vector2 backButtonPositions,
                             engine::Button* backButtonElement);
};

} // namespace ScreenManagement
