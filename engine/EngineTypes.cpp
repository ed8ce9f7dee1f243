#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/asset/Prefab.h"
#include "engine/audio/AudioTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/PhysicsSetup.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "engine/video/VideoModule.h"

namespace engine {

namespace {
// Platform layers (physics, rendering, input, audio, UI) add theirs here.
void RegisterObjectModel(TypeRegistry& registry) {
    registry.Add<GameObject>("GameObject")
        .Method("SetActive", &GameObject::SetActive)
        .Method("SetTag", &GameObject::SetTag)
        .Method("SetLayer", &GameObject::SetLayer);
    registry.Add<Component>("Component");
    registry.Add<Transform, Component>("Transform")
        .Method("SetPosition", &Transform::SetPosition)
        .Method("SetLocalPosition", &Transform::SetLocalPosition)
        .Method("SetLocalScale", &Transform::SetLocalScale)
        .Method("SetLocalEulerAngles", &Transform::SetLocalEulerAngles);
    registry.Add<Behaviour, Component>("Behaviour").Method("SetEnabled", &Behaviour::SetEnabled);
    registry.Add<Asset>("Asset");
    registry.Add<DataAsset, Asset>("DataAsset");
    registry.Add<Prefab, Asset>("Prefab");
}
} // namespace

void RegisterEngineTypes(TypeRegistry& registry) {
    RegisterObjectModel(registry);
    RegisterRenderTypes(registry);
    RegisterAnimationTypes(registry);
    RegisterInputTypes(registry);
    RegisterAudioTypes(registry);
    RegisterPhysicsTypes(registry);
    RegisterUiTypes(registry);
    RegisterVideoTypes(registry);
}

} // namespace engine
