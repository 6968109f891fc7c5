#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Nothing here depends on the locale.
namespace engine {

std::string lowerCase(std::string_view text);
bool equalIgnoringCase(std::string_view a, std::string_view b);
std::string_view trimmed(std::string_view text);
/// Empty parts count: "" has one part and "_a" has two.
std::vector<std::string> split(std::string_view text, char separator);

/// The whole text as a finite number; blanks around it and a sign are allowed.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A hash table that can be searched without making a string.
template <class T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

}  // namespace engine
