/*
 * Turns the running platform into control defaults and shared platform flags. Start hands the
 * current platform to Apply, which writes the two control data objects through SetControls and
 * then, depending on the case, sets a flag or raises the web event. The data objects, flags and
 * event are optional pointers, each tested before use.
 */
#include "interface/services/TargetPlatformController.h"

#include "core/data/ControlsDataSO.h"
#include "core/data/MobileControlsDataSO.h"
#include "core/events/GameEvent.h"
#include "core/values/BoolVariable.h"
#include "engine/reflection/TypeBuilder.h"

void TargetPlatformController::Start() { Apply(engine::CurrentPlatform()); }

// The int must be the value of a DefaultControlType member, since it is cast straight back; Apply
// passes kMobile or kGamepad.
void TargetPlatformController::SetControls(bool displayKeyboardControls, int defaultControlsType) {
    if (mobileControlsData) mobileControlsData->DisplayKeyboardControls = displayKeyboardControls;
    if (controlsData) controlsData->DefaultControlsType = static_cast<DefaultControlType>(defaultControlsType);
}

void TargetPlatformController::Apply(engine::RuntimePlatform platform) {
    using engine::RuntimePlatform;
    constexpr int kMobile = static_cast<int>(DefaultControlType::mobile);
    constexpr int kGamepad = static_cast<int>(DefaultControlType::gamepad);
    // There is no default case: a platform not listed leaves data and flags untouched.
    switch (platform) {
    case RuntimePlatform::OSXPlayer:
    case RuntimePlatform::IPhonePlayer:
        SetControls(false, kMobile);
        if (IsIOSPlatform) IsIOSPlatform->SetValue(true);
        break;
    case RuntimePlatform::WindowsPlayer:
        SetControls(true, kGamepad);
        // The testing switches add to the Windows setup and do not replace it: with
        // enableAndroidTesting on, the Android flag is true while the controls stay on gamepad
        // with keyboard display.
        if (enableAndroidTesting && IsAndroidPlatform) IsAndroidPlatform->SetValue(true);
        if (enableWebGLTesting && ActivateWebElements) ActivateWebElements->Raise();
        break;
    case RuntimePlatform::Android:
        SetControls(false, kMobile);
        if (IsAndroidPlatform) IsAndroidPlatform->SetValue(true);
        break;
    case RuntimePlatform::LinuxPlayer:
        SetControls(false, kMobile);
        break;
    case RuntimePlatform::WebGLPlayer:
        SetControls(true, kGamepad);
        if (ActivateWebElements) ActivateWebElements->Raise();
        break;
    }
}

void TargetPlatformController::OnApplicationQuit() {
    // These values live in objects outside the component, so they are reset on quit;
    // DefaultControlsType keeps what Apply gave it.
    if (mobileControlsData) mobileControlsData->DisplayKeyboardControls = false;
    if (IsAndroidPlatform) IsAndroidPlatform->SetValue(false);
    if (IsIOSPlatform) IsIOSPlatform->SetValue(false);
}

void TargetPlatformController::Reflect(engine::TypeRegistry& registry) {
    using Self = TargetPlatformController;
    registry.Add<TargetPlatformController, engine::Behaviour>("TargetPlatformController")
        .Field("controlsData", &Self::controlsData)
        .Field("mobileControlsData", &Self::mobileControlsData)
        .Field("enableAndroidTesting", &Self::enableAndroidTesting)
        .Field("enableWebGLTesting", &Self::enableWebGLTesting)
        .Field("IsAndroidPlatform", &Self::IsAndroidPlatform)
        .Field("IsIOSPlatform", &Self::IsIOSPlatform)
        .Field("ActivateWebElements", &Self::ActivateWebElements);
}
