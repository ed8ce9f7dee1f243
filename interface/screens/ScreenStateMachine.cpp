/*
 * Switches screens by resolving the new one first, since that step can throw, and only then
 * letting the current one leave.
 */
#include "interface/screens/ScreenStateMachine.h"

#include "engine/log/Log.h"

#include <stdexcept>

namespace ScreenManagement {

bool ScreenStateMachine::Enter(std::string_view screenType) {
    IScreen* next = nullptr;
    try {
        next = &_screensFactory.Get(screenType);
    } catch (const std::exception& error) {
        if (_reported.emplace(screenType).second) engine::Log::Error(error.what());
        return false;
    }
    // Entering the type already on show still runs its Exit and then its Enter.
    if (_currentScreen) _currentScreen->Exit();
    _currentScreen = next;
    _currentScreen->Enter();
    return true;
}

void ScreenStateMachine::Exit(std::string_view) {
    if (_currentScreen) _currentScreen->Exit();
    _currentScreen = nullptr;
}

} // namespace ScreenManagement
