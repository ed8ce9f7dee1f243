#pragma once

#include "interface/screens/ScreenInterfaces.h"

namespace ScreenManagement {

// One current screen at most. Entering a screen makes the current one leave first; a type the
// factory cannot give is logged and changes nothing, so the current screen stays on screen.
class ScreenStateMachine : public IScreenStateMachine {
public:
    explicit ScreenStateMachine(IScreensFactory& screensFactory) : _screensFactory(screensFactory) {}

    bool Enter(std::string_view screenType) override;
    // The current screen leaves whatever its type; then none is current.
    void Exit(std::string_view screenType) override;

    IScreen* currentScreen() const override { return _currentScreen; }

private:
    IScreen* _currentScreen = nullptr;
    IScreensFactory& _screensFactory;
};

} // namespace ScreenManagement
