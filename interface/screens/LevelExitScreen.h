#pragma once

#include "interface/screens/ScreenBase.h"

#include <string>

class GameEvent;
class GameManagerDataSO;

namespace ScreenManagement {

// "Act W - M" of the running level: the act and the level within it, from the scene number.
std::string ActAndLevelTitle(const GameManagerDataSO& gameData);

// Base of the screens shown inside a level. Leaving the level through one of them fades the
// background overlay to black on real time and only then raises the leave event (whose response
// replaces the scene), while the panel slides away on the side opposite to its normal exit.
class LevelExitScreen : public ScreenBase {
public:
    void PlaySwoosh(bool val);

    static void Reflect(engine::TypeRegistry& registry);

protected:
    // One leave per entry: a second press while the fade runs would load the next scene twice.
    void LeaveLevel(GameEvent* event, const char* eventName, engine::RectTransform* panel,
                    engine::Vector2 panelPositions, float fadeSpeed);
    void RaiseNow(GameEvent* event, const char* eventName);
    // Fades the background overlay on real time to `alpha` (the game may be paused).
    void FadeOverlayRealTime(float alpha, float duration);
    void ResetLeave() { _leaving = false; }

private:
    bool _leaving = false;
};

} // namespace ScreenManagement
