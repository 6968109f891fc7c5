#pragma once

#include <array>
#include <string>
#include <vector>

#include <fmt/ranges.h>

/// Every non-empty set of the four riding keys, fifteen, as the driver's `hold` names them.
inline std::vector<std::string> everyHeldSet() {
    const std::array<const char*, 4> keys = {"throttle", "brake", "back", "forward"};
    std::vector<std::string> sets;
    for (unsigned mask = 1; mask < 1u << keys.size(); ++mask) {
        std::vector<const char*> held;
        for (size_t key = 0; key < keys.size(); ++key) {
            if (mask & 1u << key) held.push_back(keys[key]);
        }
        sets.push_back(fmt::format("{}", fmt::join(held, " ")));
    }
    return sets;
}
