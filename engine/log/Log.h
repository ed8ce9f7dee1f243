#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// Where log lines go: standard error by default, and a capture that tests read.
class LogSink {
public:
    void Write(LogLevel level, std::string_view message);
    void SetEcho(bool echo) { _echo = echo; }
    void SetMinimumEchoLevel(LogLevel level) { _minimumEcho = level; }
    void StartCapture() { _capturing = true; }
    const std::vector<LogEntry>& captured() const { return _captured; }
    void ClearCaptured() { _captured.clear(); }
    bool Contains(std::string_view text) const;
    std::size_t Count(std::string_view text) const;

private:
    bool _echo = true;
    bool _capturing = false;
    LogLevel _minimumEcho = LogLevel::Info;
    std::vector<LogEntry> _captured;
};

// Logging through the current runtime, or standard error when there is none.
struct Log {
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
};

} // namespace engine
