#include "levelformat/creator_name.h"

#include <array>
#include <bit>
#include <optional>

namespace levelformat {
namespace {

/// Takes one character off the front of a UTF-8 text; nothing when the bytes there are none, with
/// the text then in no known place.
std::optional<char32_t> takeCharacter(std::string_view& text) {
    // By the number of bytes: anything lower has a shorter spelling, which alone is allowed.
    constexpr std::array<char32_t, 5> kLowest{0, 0, 0x80, 0x800, 0x10000};

    const auto first = static_cast<unsigned char>(text.front());
    const auto ones = size_t(std::countl_one(first));
    if (ones == 1 || ones >= kLowest.size() || ones > text.size()) return {};
    const size_t length = ones == 0 ? 1 : ones;
    char32_t character = first & (0x7FU >> ones);
    for (const unsigned char following : text.substr(1, length - 1)) {
        if (std::countl_one(following) != 1) return {};
        character = character << 6 | (following & 0x3FU);
    }
    text.remove_prefix(length);
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < kLowest.at(length) || character > 0x10FFFF || isSurrogate) return {};
    return character;
}

bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

}  // namespace

std::string creatorNameFrom(std::string_view text) {
    std::string name;
    for (int count = 0; count < kLongestCreatorName && !text.empty();) {
        const std::string_view rest = text;
        const std::optional<char32_t> character = takeCharacter(text);
        if (!character) {
            text = rest.substr(1);  // one byte at a time, so that what follows it still counts
        } else if (!isControl(*character)) {
            name += rest.substr(0, rest.size() - text.size());
            ++count;
        }
    }
    return name;
}

bool isCreatorName(std::string_view text) {
    return creatorNameFrom(text) == text;
}

}  // namespace levelformat
