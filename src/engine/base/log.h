#pragma once

#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

/// Lines go to standard error. Debug lines are left out unless the log is verbose.
void writeLog(LogLevel level, std::string_view line);
void setVerboseLog(bool verbose);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace engine
