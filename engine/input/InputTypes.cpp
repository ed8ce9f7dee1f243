#include "engine/input/InputTypes.h"

#include "engine/input/InputActionAsset.h"
#include "engine/input/PlayerInput.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

void RegisterInputTypes(TypeRegistry& registry) {
    registry.Add<InputActionAsset, Asset>("InputActionAsset");
    PlayerInput::Reflect(registry);
}

} // namespace engine
