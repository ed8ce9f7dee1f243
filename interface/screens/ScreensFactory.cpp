/*
 * Builds a lookup from screen type name to screen out of a canvas's direct children and answers
 * queries against it. Initialize fills the screens list and then the map; Has and Get only read
 * the map, so Initialize has to run first. Both treat a screen whose reference has gone empty as
 * absent, but Has answers false where Get throws.
 */
#include "interface/screens/ScreensFactory.h"

#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "interface/screens/ScreenBase.h"

#include <stdexcept>

namespace ScreenManagement {

void ScreensFactory::Initialize() {
    engine::GameObject* root = canvas.Get();
    if (!root) return;
    for (engine::Transform* childTransform : root->transform().children()) {
        engine::GameObject& child = childTransform->gameObject();
        if (!child.activeSelf()) continue;
        if (ScreenBase* screen = child.GetComponent<ScreenBase>()) screens.emplace_back(screen);
    }
    // Leaving here keeps the map absent, so with no screens found Get throws logic_error, not
    // invalid_argument.
    if (screens.empty()) return;
    _screenTypes.emplace();
    for (const engine::Ref<ScreenBase>& screen : screens) {
        if (!screen) continue;
        // The reflected type name is the key; the screen's name() stands in when it has no type.
        const std::string type = screen->type() ? screen->type()->name : screen->name();
        // Two screens of one type cannot both be reached by type: the first one registered keeps it.
        if (!_screenTypes->emplace(type, screen).second) {
            engine::Log::Error("An item with the same key has already been added. Key: " + type);
        }
    }
}

bool ScreensFactory::Has(std::string_view screenType) const {
    if (!_screenTypes) return false;
    auto found = _screenTypes->find(screenType);
    return found != _screenTypes->end() && found->second;
}

// The returned reference is good only while the screen lives; ask Has first when the type may be
// missing.
IScreen& ScreensFactory::Get(std::string_view screenType) {
    if (!_screenTypes) {
        throw std::logic_error(
            "You are trying to access method before initialization. Call Initialize() method before accessing it.");
    }
    auto found = _screenTypes->find(screenType);
    if (found == _screenTypes->end() || !found->second) {
        throw std::invalid_argument("The screen with type: " + std::string(screenType) +
                                    " is not presented in screens dictionary. Make sure you added the screen with "
                                    "this type to the screens collection ");
    }
    return *found->second;
}

void ScreensFactory::Reflect(engine::TypeRegistry& registry) {
    using Self = ScreensFactory;
    registry.Add<ScreensFactory, engine::Behaviour>("ScreensFactory")
        .Field("canvas", &Self::canvas)
        .Method("Initialize", &Self::Initialize);
}

} // namespace ScreenManagement
