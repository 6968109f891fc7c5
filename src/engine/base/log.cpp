/*
 * Passes each line to one spdlog logger, made on first use, whose sink takes a lock, so several
 * threads may write lines at once.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {
namespace {

spdlog::logger& logger() {
    static spdlog::logger instance = [] {
        spdlog::logger made("engine", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%^%l%$: %v");
        return made;
    }();
    return instance;
}

}  // namespace

void writeLog(LogLevel level, std::string_view line) {
    switch (level) {
        // The line goes in as plain text, not as a format, so braces in it stay as written.
        case LogLevel::Debug: return logger().debug(line);
        case LogLevel::Warning: return logger().warn(line);
        case LogLevel::Error: return logger().error(line);
    }
}

void setVerboseLog(bool verbose) {
    logger().set_level(verbose ? spdlog::level::debug : spdlog::level::info);
}

}  // namespace engine
