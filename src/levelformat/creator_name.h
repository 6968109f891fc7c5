#pragma once

#include <string>
#include <string_view>

// The name that a level's creator goes by on a level server. The name field and the server keep
// to this one rule, so that a name that the field took is never refused.
namespace levelformat {

inline constexpr int kLongestCreatorName = 40;  // characters

/// Up to 40 characters of valid UTF-8, none of them a control character. It may be empty.
bool isCreatorName(std::string_view text);

/// The creator's name that is left of `text` once what the rule refuses is dropped: bytes that
/// are no UTF-8, control characters, and every character past the 40th.
std::string creatorNameFrom(std::string_view text);

}  // namespace levelformat
