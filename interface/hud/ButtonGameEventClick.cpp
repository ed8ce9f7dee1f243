/*
 * Two small behaviours that turn a call bound in a scene, such as a button's click, into the
 * raising of the game event assigned to them.
 */
#include "interface/hud/ButtonGameEventClick.h"

#include "core/events/GameEvent.h"
#include "engine/reflection/TypeBuilder.h"

void ButtonGameEventClick::OnClick() {
    // A button with no event assigned simply does nothing.
    if (ClickEvent) ClickEvent->Raise();
}

void ButtonGameEventClick::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ButtonGameEventClick, engine::Behaviour>("ButtonGameEventClick")
        .Field("ClickEvent", &ButtonGameEventClick::ClickEvent)
        .Method("OnClick", &ButtonGameEventClick::OnClick);
}

void FireGameEventUI::FireGameEvent() {
    if (GameEventObject) GameEventObject->Raise();
}

void FireGameEventUI::Reflect(engine::TypeRegistry& registry) {
    registry.Add<FireGameEventUI, engine::Behaviour>("FireGameEventUI")
        .Field("GameEventObject", &FireGameEventUI::GameEventObject)
        .Method("FireGameEvent", &FireGameEventUI::FireGameEvent);
}
