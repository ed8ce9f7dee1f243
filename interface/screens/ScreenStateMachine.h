#pragma once

#include "interface/screens/ScreenInterfaces.h"

#include <set>
#include <string>

namespace ScreenManagement {

// One current screen at most. Entering a screen makes the current one leave first; a type the
// factory cannot give is logged (once per type: a button pressed again says nothing new) and
// changes nothing, so the current screen stays on screen.
class ScreenStateMachine : public IScreenStateMachine {
public:
    explicit ScreenStateMachine(IScreensFactory& screensFactory) : _screensFactory(screensFactory) {}

    bool Enter(std::string_view screenType) override;
    // The current screen leaves whatever its type; then none is current.
    void Exit(std::string_view screenType) override;

    IScreen* currentScreen() const { return _currentScreen; }

private:
    IScreen* _currentScreen = nullptr;
    std::set<std::string, std::less<>> _reported;
    IScreensFactory& _screensFactory;
};

} // namespace ScreenManagement
