#pragma once

#include "core/framework/Singleton.h"

#include <string>

namespace engine {
class TypeRegistry;
}

namespace SDKServices {

// The outside SDK chosen for a build.
enum class SDKService { None = 0, AdMediation = 1, WebGamesPlatform = 2 };

// Remembers the SDK chosen in the editor; only the web-games platform needs a word at start.
class SDKManager : public Singleton<SDKManager> {
public:
    SDKService sdkService = SDKService::None;
    std::string adMediationAppKey;

    void Start() override;
    static void Reflect(engine::TypeRegistry& registry);
};

} // namespace SDKServices
