/*
 * Handles text byte by byte; both number parsers share parseNumber(), which accepts a text only as
 * a whole.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

char lowerLetter(char c) {
    // Only A to Z change, so the bytes of other UTF-8 letters pass through untouched.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = trimmed(text);
    // from_chars knows a minus but no plus: "+5" loses its sign here, while "+-5" keeps it and
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // "12px" stops before the end, 99999999999 overflows an int, and from_chars reads "inf" and
    // "nan" as floats: all of these give nothing.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number)) return {};
    return number;
}

}  // namespace

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), lowerLetter);
    return lower;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lowerLetter, lowerLetter);
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // In " ab " the first letter is at 1 and the last at 2, so 2 + 1 - 1 = 2 characters are kept.
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

std::optional<int> parseInt(std::string_view text) {
    return parseNumber<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parseNumber<float>(text);
}

}  // namespace engine
