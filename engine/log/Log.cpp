/*
 * Sends each log line to the current runtime's sink, which can store it, echo it to standard
 * error, or both. Without a runtime, Route prints straight to standard error, so early and late
 * messages still appear.
 */
#include "engine/log/Log.h"

#include "engine/Runtime.h"

#include <cstdio>

namespace engine {

namespace {
const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "";
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    }
    return "";
}

void Route(LogLevel level, std::string_view message) {
    if (Runtime* runtime = Runtime::Current()) {
        runtime->log.Write(level, message);
    } else {
        // A string_view need not end in a null, so the length is passed as the precision.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    }
}
} // namespace

void LogSink::Write(LogLevel level, std::string_view message) {
    // Capture ignores the echo switch and minimum level, so silenced lines are still recorded.
    if (_capturing) _captured.push_back({level, std::string(message)});
    if (_echo && level >= _minimumEcho) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    }
}

bool LogSink::Contains(std::string_view text) const { return Count(text) > 0; }

std::size_t LogSink::Count(std::string_view text) const {
    std::size_t count = 0;
    for (const auto& entry : _captured) {
        // Counts entries, not occurrences: a message holding the text twice adds one.
        if (entry.message.find(text) != std::string::npos) ++count;
    }
    return count;
}

void Log::Info(std::string_view message) { Route(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Route(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Route(LogLevel::Error, message); }

} // namespace engine
