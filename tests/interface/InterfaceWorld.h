#pragma once

#include "engine/object/GameObject.h"
#include "engine/storage/StorageModule.h"
#include "engine/testing/Harness.h"
#include "interface/GameTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace interfacetest {

// A headless world with every game type (plus what a test adds) and the game's own content.
inline engine::testing::HarnessOptions Options(std::function<void(engine::TypeRegistry&)> more = {}) {
    engine::testing::HarnessOptions options;
    options.contentRoot = PLATFORMER_CONTENT_DIR;
    options.registerTypes = [more](engine::TypeRegistry& registry) {
        RegisterGameTypes(registry);
        if (more) more(registry);
    };
    return options;
}

// A data folder of the test's own under the build tree, empty at the start.
inline std::filesystem::path FreshDataFolder(engine::testing::Harness& harness) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    const std::filesystem::path folder = std::filesystem::path(PLATFORMER_BINARY_DIR) / "test-saves" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    harness.runtime().GetModule<engine::StorageModule>()->dataFolder().SetOverride(folder);
    return folder;
}

// An object built switched off, so that its components' fields can be set before they wake.
inline engine::GameObject& Dormant(engine::testing::Harness& harness, const std::string& name,
                                   engine::GameObject* parent = nullptr) {
    engine::GameObject& object = harness.Create(name);
    object.SetActive(false);
    if (parent) object.transform().SetParent(&parent->transform(), false);
    return object;
}

} // namespace interfacetest
