#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace engine {

// What a tile layer's `physics` word gives its collider, read from a words file (by default
// maps/physics.json): {"ground": {"layer": "Ground", "tag": "Ground"}, "oneway": {"layer": ...,
// "effector": {"surfaceArc": 160}}, "water": {"layer": "Water", "trigger": true}}.
struct PhysicsWord {
    std::string layer; // "" keeps the Default layer
    std::string tag;   // "" keeps Untagged
    bool trigger = false;
    bool effector = false;
    nlohmann::json effectorFields = nlohmann::json::object(); // PlatformEffector2D fields
    std::string material;                                     // a PhysicsMaterial2D path, "" for none
    nlohmann::json components = nlohmann::json::array();      // more components, in the scene format
};

class PhysicsWords {
public:
    // The word "none" (or no word) is decoration and needs no entry.
    static bool IsDecoration(const std::string& word) { return word.empty() || word == "none"; }

    // False with `error` naming the file when it is missing or malformed.
    bool Load(const std::filesystem::path& contentRoot, const std::string& path, std::string& error);
    const PhysicsWord* Find(const std::string& word) const;
    const std::string& path() const { return _path; }

private:
    std::string _path;
    std::map<std::string, PhysicsWord> _words;
};

} // namespace engine
