/*
 * Makes and checks level codes and turns them into file names; the loose check and the naming both
 * strip a file ending first, so a code may come with or without it.
 */
#include "levelformat/level_code.h"

#include <algorithm>

namespace levelformat {
namespace {

constexpr size_t kCodeLength = 6;
constexpr char kLowestDigit = '1';
constexpr char kHighestDigit = '8';

bool isCodeDigit(char c) {
    return c >= kLowestDigit && c <= kHighestDigit;
}

// Ranges are spelled out, so no locale matters and a byte of a non-ASCII letter is refused.
bool isPlain(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ';
}

}  // namespace

std::string drawLevelCode(engine::Random& random) {
    std::string code(kCodeLength, ' ');
    for (char& digit : code) digit = char(random.whole(kLowestDigit, kHighestDigit + 1));
    return code;
}

bool isLevelCode(std::string_view text) {
    return text.size() == kCodeLength && std::ranges::all_of(text, isCodeDigit);
}

bool isPlainCode(std::string_view text) {
    const std::string_view code = withoutFileEnding(text);
    return !code.empty() && std::ranges::all_of(code, isPlain);
}

std::string_view withoutFileEnding(std::string_view text) {
    // Only one ending goes: "12.xml.xml" becomes "12.xml", whose dot then fails isPlainCode.
    if (text.ends_with(kFileEnding)) text.remove_suffix(kFileEnding.size());
    return text;
}

std::string fileNameOf(std::string_view code) {
    return std::string(withoutFileEnding(code)).append(kFileEnding);
}

}  // namespace levelformat
