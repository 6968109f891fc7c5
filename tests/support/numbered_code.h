#pragma once

#include <string>

/// A different level code for each number below 262,144.
inline std::string numberedCode(int number) {
    std::string code;
    for (; code.size() < 6; number /= 8) code.insert(code.begin(), char('1' + number % 8));
    return code;
}
