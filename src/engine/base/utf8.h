#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Each broken sequence becomes a '?'.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codes);

}  // namespace engine
