#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Bad content found while loading a file. Thrown and caught inside one load only.
class LoadError : public std::runtime_error {
public:
    explicit LoadError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine
