#pragma once

#include <string>

namespace engine {

// One binding entry as the actions file stores it. A composite entry ("2DVector") is followed by
// its parts, each with `isPartOfComposite` set and the part's name ("up", "down", ...).
struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string processors;
    std::string groups;
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;
};

} // namespace engine
