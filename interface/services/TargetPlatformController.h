#pragma once

#include "engine/object/Behaviour.h"
#include "engine/platform/RuntimePlatform.h"

namespace engine {
class TypeRegistry;
}
class BoolVariable;
class ControlsDataSO;
class GameEvent;
class MobileControlsDataSO;

// Sets the controls' defaults and the platform flags other components read, by the platform the
// game runs on; the two testing switches let a desktop build act as a phone or a web build.
class TargetPlatformController : public engine::Behaviour {
public:
    ControlsDataSO* controlsData = nullptr;
    MobileControlsDataSO* mobileControlsData = nullptr;
    bool enableAndroidTesting = false;
    bool enableWebGLTesting = false;
    BoolVariable* IsAndroidPlatform = nullptr;
    BoolVariable* IsIOSPlatform = nullptr;
    GameEvent* ActivateWebElements = nullptr;

    void Start() override;
    void OnApplicationQuit() override;
    void Apply(engine::RuntimePlatform platform);

    static void Reflect(engine::TypeRegistry& registry);

private:
    void SetControls(bool displayKeyboardControls, int defaultControlsType);
};
