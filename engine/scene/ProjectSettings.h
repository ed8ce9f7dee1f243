#pragma once

#include "engine/math/Vector2.h"

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct BuildScene {
    int index;
    std::string path;
    std::string name;
};

// content/project.json: layers, tags, the collision matrix, physics, the scene build list and the
// assets the platform modules load. Sections that belong to one module stay in `raw` for it.
struct ProjectSettings {
    std::array<std::string, 32> layers;
    std::vector<std::string> tags{"Untagged"};
    // collides[a] has bit b set when layer a collides with layer b.
    std::array<std::uint32_t, 32> collides;
    Vector2 gravity{0.0f, -9.81f};
    float fixedTimestep = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    // Game units per physics metre. At 16 a hero of 16 to 32 units is 1 to 2 m, where Box2D works
    // best; its cap of 2 m a step is 1,600 units/s at 50 steps a second, and its slop 0.08 units.
    float physicsScale = 16.0f;
    std::vector<BuildScene> scenes;
    std::string inputActions;
    std::string mixer;
    Vector2 referenceResolution{1920.0f, 1080.0f};
    nlohmann::json raw;

    ProjectSettings();
    // Empty string on success, else the reason naming the file and the JSON path.
    static std::string Load(const std::filesystem::path& file, ProjectSettings& out);

    int NameToLayer(const std::string& name) const; // -1 when unknown
    bool HasTag(const std::string& tag) const;
    const BuildScene* SceneByIndex(int index) const;
    const BuildScene* SceneByName(const std::string& name) const;
    bool LayersCollide(int a, int b) const { return (collides[a] >> b) & 1u; }
};

} // namespace engine
