#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "interface/screens/ScreenInterfaces.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace ScreenManagement {

class ScreenBase;

// Registers the screens of one canvas: its direct children that are active and carry a screen.
class ScreensFactory : public engine::Behaviour, public IScreensFactory {
public:
    engine::Ref<engine::GameObject> canvas;
    std::vector<engine::Ref<ScreenBase>> screens;

    void Initialize();
    using IScreensFactory::Get;
    IScreen& Get(std::string_view screenType) override;
    // Whether a screen of this type was registered.
    bool Has(std::string_view screenType) const;

    static void Reflect(engine::TypeRegistry& registry);

private:
    // Absent until a screen has been registered.
    std::optional<std::map<std::string, engine::Ref<ScreenBase>, std::less<>>> _screenTypes;
};

} // namespace ScreenManagement
