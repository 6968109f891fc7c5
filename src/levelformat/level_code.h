#pragma once

#include <string>
#include <string_view>

#include "engine/base/random.h"

// A level's code is its name everywhere: on the server, in saved progress, and among players.
namespace levelformat {

inline constexpr std::string_view kFileEnding = ".xml";

/// Six digits from 1 to 8. Nothing makes it unique: two devices can draw the same.
std::string drawLevelCode(engine::Random& random);
/// Whether drawLevelCode could have made it.
bool isLevelCode(std::string_view text);

/// Whether a typed or served text is worth asking a server for: letters, digits and blanks, at
/// least one, with or without the file ending.
bool isPlainCode(std::string_view text);
std::string_view withoutFileEnding(std::string_view text);
/// The code and the file ending, which is not doubled.
std::string fileNameOf(std::string_view code);

}  // namespace levelformat
