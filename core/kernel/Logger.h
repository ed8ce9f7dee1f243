/*
 * Separates code that logs from the place the messages go: callers use the interface, and the
 * console version passes them on.
 */
#pragma once

#include <exception>
#include <string_view>

namespace Kernel {

class ILogger {
public:
    virtual ~ILogger() = default;
    // The view does not own its text, so an implementation that keeps a message must copy it.
    virtual void Log(std::string_view message) = 0;
    virtual void LogError(const std::exception& exception) = 0;
    virtual void LogError(std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
};

// Writes to the engine's log: information, errors (the exception's message), warnings.
class ConsoleLogger : public ILogger {
public:
    void Log(std::string_view message) override;
    void LogError(const std::exception& exception) override;
    void LogError(std::string_view message) override;
    void LogWarning(std::string_view message) override;
};

} // namespace Kernel
