#pragma once

#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}
class GameEvent;

// A button's click raised as a game event.
class ButtonGameEventClick : public engine::Behaviour {
public:
    GameEvent* ClickEvent = nullptr;

    void OnClick();

    static void Reflect(engine::TypeRegistry& registry);
};

// Raises a game event from a bound response.
class FireGameEventUI : public engine::Behaviour {
public:
    GameEvent* GameEventObject = nullptr;

    void FireGameEvent();

    static void Reflect(engine::TypeRegistry& registry);
};
