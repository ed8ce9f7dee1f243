/*
 * Start warns for one of the three service values and stays silent for the others. Reflect exposes
 * the chosen service and the key under their field names.
 */
#include "core/framework/SDKManager.h"

#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"

namespace SDKServices {

void SDKManager::Start() {
    if (sdkService == SDKService::WebGamesPlatform) {
        engine::Log::Warning("The web games platform SDK is required for this build");
    }
}

void SDKManager::Reflect(engine::TypeRegistry& registry) {
    registry.Add<SDKManager, engine::Behaviour>("SDKManager")
        .Field("sdkService", &SDKManager::sdkService)
        .Field("adMediationAppKey", &SDKManager::adMediationAppKey);
}

} // namespace SDKServices
