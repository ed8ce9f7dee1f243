#pragma once

#include <string_view>

namespace ScreenManagement {

// A screen arrives with Enter and leaves with Exit.
class IScreen {
public:
    virtual ~IScreen() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

// Screens by their concrete type. A concrete screen names its type in `kTypeName`, the name it is
// registered under, so that a screen another scene holds can still be asked for by name.
class IScreensFactory {
public:
    virtual ~IScreensFactory() = default;
    // Throws std::logic_error before initialisation and std::invalid_argument for a type the
    // canvas does not hold.
    virtual IScreen& Get(std::string_view screenType) = 0;
    template <class T> IScreen& Get() { return Get(T::kTypeName); }
};

class IScreenStateMachine {
public:
    virtual ~IScreenStateMachine() = default;
    // False when the type could not be entered (nothing changed then).
    virtual bool Enter(std::string_view screenType) = 0;
    virtual void Exit(std::string_view screenType) = 0;
    // The screen on show, or null.
    virtual IScreen* currentScreen() const = 0;
    template <class T> bool Enter() { return Enter(T::kTypeName); }
    template <class T> void Exit() { Exit(T::kTypeName); }
};

} // namespace ScreenManagement
