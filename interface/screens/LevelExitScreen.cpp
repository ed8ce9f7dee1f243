/*
 * Holds what the in-level screens share: the title text, the window sounds, overlay fades on real
 * time and the guarded way out of a level. A derived screen calls ResetLeave on entry and
 * LeaveLevel from its buttons; LeaveLevel then reaches RaiseNow when the fade completes.
 */
#include "interface/screens/LevelExitScreen.h"

#include "core/data/GameManagerDataSO.h"
#include "core/events/GameEvent.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ScreenManagement {

// Each world spans six scene numbers, so the offsets step by six: scene 9 in world 2 gives 9 - 7 =
// 2, hence "Act 2 - 2". A world outside 1 to 3 keeps level 0.
std::string ActAndLevelTitle(const GameManagerDataSO& gameData) {
    const int world = gameData.CurrentWorld;
    const int scene = gameData.CurrentLevel;
    int level = 0;
    if (world == 1) level = scene - 1;
    if (world == 2) level = scene - 7;
    if (world == 3) level = scene - 13;
    return "Act " + std::to_string(world) + " - " + std::to_string(level);
}

void LevelExitScreen::PlaySwoosh(bool val) {
    if (val)
        PlayWindowSwoosh();
    else
        PlayWindowSwooshClose();
}

// An unset event is logged with the screen's type, object and event name, and the call then
// returns without raising anything.
void LevelExitScreen::RaiseNow(GameEvent* event, const char* eventName) {
    if (!event) {
        engine::Log::Error(std::string(type() ? type()->name : "screen") + " on '" + gameObject().name() +
                           "': " + eventName + " is not set");
        return;
    }
    event->Raise();
}

void LevelExitScreen::FadeOverlayRealTime(float alpha, float duration) {
    if (!backgroundOverlay) return;
    engine::Tweens::Alpha(*backgroundOverlay, alpha, duration).SetRealTime();
}

void LevelExitScreen::LeaveLevel(GameEvent* event, const char* eventName, engine::RectTransform* panel,
                                 engine::Vector2 panelPositions, float fadeSpeed) {
    if (_leaving) return;
    _leaving = true;
    if (backgroundOverlay) {
        // The fade outlives this call, so the callback holds a Ref and tests it before use. The
        // event and its name are captured as plain pointers and must stay valid until then; string
        // literals do.
        engine::Ref<LevelExitScreen> self(this);
        engine::Tweens::Alpha(*backgroundOverlay, 1.0f, fadeSpeed).SetRealTime().OnComplete([self, event, eventName] {
            if (self) self->RaiseNow(event, eventName);
        });
    } else {
        // Without the overlay there is nothing to fade: leave at once rather than never.
        RaiseNow(event, eventName);
    }
    if (panel) {
        // The normal exit position is x, so its negative sends the panel the other way: -400
        // becomes 400.
        engine::Tween& slide = engine::Tweens::MoveAnchoredY(*panel, -panelPositions.x, easeOutSpeed);
        tParmsOut.Apply(slide);
    }
    PlaySwoosh(false);
}

void LevelExitScreen::Reflect(engine::TypeRegistry& registry) {
    registry.Add<LevelExitScreen, ScreenBase>("LevelExitScreen").Method("PlaySwoosh", &LevelExitScreen::PlaySwoosh);
}

} // namespace ScreenManagement
