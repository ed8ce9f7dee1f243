/*
 * Forwards each call straight to the engine's log. Exceptions come by reference, so what() gives
 * the message of the actual derived type.
 */
#include "core/kernel/Logger.h"

#include "engine/log/Log.h"

namespace Kernel {

void ConsoleLogger::Log(std::string_view message) { engine::Log::Info(message); }

void ConsoleLogger::LogError(const std::exception& exception) { engine::Log::Error(exception.what()); }

void ConsoleLogger::LogError(std::string_view message) { engine::Log::Error(message); }

void ConsoleLogger::LogWarning(std::string_view message) { engine::Log::Warning(message); }

} // namespace Kernel
