#include "core/CoreTypes.h"

#include "core/PoolAndAudioTypes.h"
#include "core/camera/CameraEffectTypes.h"
#include "core/data/CoreDataTypes.h"
#include "core/data/HeroTuningTypes.h"
#include "core/data/LevelObjectDataTypes.h"
#include "core/effects/EffectTypes.h"
#include "core/events/CollectibleGameEvent.h"
#include "core/events/GameBoolEvent.h"
#include "core/events/GameEvent.h"
#include "core/events/GameIntegerEvent.h"
#include "core/events/NPCGameEvent.h"
#include "core/events/ObjectGameEvent.h"
#include "core/events/SequenceGameEvent.h"
#include "core/events/StringGameEvent.h"
#include "core/events/SwitchGameEvent.h"
#include "core/events/WeaponDataGameEvent.h"
#include "core/flow/FlowTypes.h"
#include "core/framework/GameLogicSingletonComponent.h"
#include "core/framework/SDKManager.h"
#include "core/saves/CoreSaveTypes.h"
#include "core/values/BoolVariable.h"
#include "core/values/CollectiblesListVariable.h"
#include "core/values/FloatVariable.h"
#include "core/values/IntVariable.h"
#include "core/values/ListComponentReferences.h"
#include "core/values/ListVariable.h"
#include "core/values/ObjectListVariable.h"
#include "core/values/ShopItemVariable.h"
#include "core/values/StringVariable.h"
#include "core/values/TransformVariable.h"
#include "core/values/VectorVariable.h"

namespace {
void RegisterValues(engine::TypeRegistry& registry) {
    IntVariable::Reflect(registry);
    BoolVariable::Reflect(registry);
    StringVariable::Reflect(registry);
    FloatVariable::Reflect(registry);
    ListVariable::Reflect(registry);
    ObjectListVariable::Reflect(registry);
    CollectiblesListVariable::Reflect(registry);
    ShopItemVariable::Reflect(registry);
    TransformVariable::Reflect(registry);
    VectorVariable::Reflect(registry);
    ObjectListReference::Reflect(registry);
    CollectiblesListReference::Reflect(registry);
}

void RegisterEvents(engine::TypeRegistry& registry) {
    GameEvent::Reflect(registry);
    GameEventListener::Reflect(registry);
    CollectibleGameEvent::Reflect(registry);
    CollectibleGameEventListener::Reflect(registry);
    GameBoolEvent::Reflect(registry);
    GameBoolEventListener::Reflect(registry);
    GameIntegerEvent::Reflect(registry);
    GameIntegerEventListener::Reflect(registry);
    NPCGameEvent::Reflect(registry);
    NPCGameEventListener::Reflect(registry);
    ObjectGameEvent::Reflect(registry);
    ObjectGameEventListener::Reflect(registry);
    SequenceGameEvent::Reflect(registry);
    SequenceGameEventListener::Reflect(registry);
    StringGameEvent::Reflect(registry);
    StringGameEventListener::Reflect(registry);
    SwitchGameEvent::Reflect(registry);
    SwitchGameEventListener::Reflect(registry);
    WeaponDataGameEvent::Reflect(registry);
    WeaponDataGameEventListener::Reflect(registry);
}

void RegisterFramework(engine::TypeRegistry& registry) {
    GameLogicSingletonComponent::Reflect(registry);
    SDKServices::SDKManager::Reflect(registry);
}
} // namespace

void RegisterCoreTypes(engine::TypeRegistry& registry) {
    RegisterValues(registry);
    RegisterEvents(registry);
    RegisterFramework(registry);
    RegisterHeroTuningTypes(registry);
    RegisterCameraEffectTypes(registry);
    RegisterCorePoolAndAudioTypes(registry);
    RegisterCoreDataTypes(registry);
    RegisterLevelObjectDataTypes(registry);
    RegisterEffectTypes(registry);
    RegisterCoreSaveTypes(registry);
    RegisterFlowTypes(registry);
}
