/*
 * Formats seconds as minutes and two-digit seconds, dropping any fraction: 9.8 gives "0:09".
 */
#pragma once

#include <string>

#include <fmt/core.h>

namespace game::themed {

/// 75 seconds read "1:15".
inline std::string clockText(float seconds) {
    return fmt::format("{}:{:02}", int(seconds) / 60, int(seconds) % 60);
}

}  // namespace game::themed
