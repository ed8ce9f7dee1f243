#pragma once

// The scenes of the game's content that the all-content tests and the level benchmark go over,
// found afresh each run so that a new level or map is covered without listing it anywhere.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace content_scenes {

struct BuildEntry {
    int index = 0;
    std::string path; // under content/
};

// The build list of content/project.json, in its order.
inline std::vector<BuildEntry> BuildList() {
    std::vector<BuildEntry> out;
    std::ifstream in(std::string(PLATFORMER_CONTENT_DIR) + "/project.json");
    nlohmann::json project = nlohmann::json::parse(in, nullptr, false);
    if (!project.is_object() || !project.contains("scenes") || !project["scenes"].is_array()) return out;
    for (const auto& scene : project["scenes"]) {
        if (scene.is_object() && scene.value("index", -1) >= 0 && scene.contains("path") && scene["path"].is_string())
            out.push_back({scene["index"].get<int>(), scene["path"].get<std::string>()});
    }
    return out;
}

// The levels: build scenes 2 and up (0 is the loader, 1 the home scene).
inline std::vector<std::string> Levels() {
    std::vector<std::string> out;
    for (const BuildEntry& entry : BuildList()) {
        if (entry.index >= 2) out.push_back(entry.path);
    }
    return out;
}

// Copies the editor writes of a map when CI re-exports it: "<name>.reexport.tmj" beside it.
inline bool IsReexport(const std::string& path) {
    const std::string end = ".reexport.tmj";
    return path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0;
}

// Every map under content/maps (its re-exported copies left out), sorted.
inline std::vector<std::string> Maps() {
    std::vector<std::string> out;
    const std::filesystem::path root = PLATFORMER_CONTENT_DIR;
    std::error_code code;
    for (auto it = std::filesystem::recursive_directory_iterator(root / "maps", code);
         !code && it != std::filesystem::recursive_directory_iterator(); it.increment(code)) {
        std::string path = it->path().lexically_relative(root).generic_string();
        if (it->is_regular_file() && it->path().extension() == ".tmj" && !IsReexport(path)) out.push_back(path);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A name for a test or a benchmark: the file's path without its ending, letters and digits only.
inline std::string NameOf(const std::string& path) {
    std::string stem = path.substr(0, path.find('.'));
    std::string name;
    for (char c : stem) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

} // namespace content_scenes
