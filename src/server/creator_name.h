#pragma once

#include <string_view>

namespace server {

/// Up to 40 characters of valid UTF-8, none of them a control character. It may be empty.
bool isCreatorName(std::string_view text);

}  // namespace server
