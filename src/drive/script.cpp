#include "drive/script.h"

#include "engine/base/text.h"

namespace drive {

Words::Words(std::string_view line) {
    for (line = engine::trimmed(line); !line.empty() && line[0] != '#';) {
        const bool quoted = line[0] == '"';
        const size_t end = quoted ? line.find('"', 1) : line.find_first_of(" \t#");
        if (quoted && end == line.npos) throw ScriptError("a quote is not closed");
        words_.emplace_back(quoted ? line.substr(1, end - 1) : line.substr(0, end));
        line = end == line.npos ? "" : engine::trimmed(line.substr(end + size_t(quoted)));
    }
}

bool Words::nextIsNumber() const {
    return !empty() && engine::parseFloat(words_[next_]);
}

bool Words::accept(std::string_view word) {
    if (empty() || words_[next_] != word) return false;
    ++next_;
    return true;
}

std::string Words::text() {
    if (empty()) throw ScriptError("the line ends too soon");
    return words_[next_++];
}

int Words::whole() {
    const std::string word = text();
    if (const auto value = engine::parseInt(word)) return *value;
    throw ScriptError("'" + word + "' is not a whole number");
}

float Words::number() {
    const std::string word = text();
    if (const auto value = engine::parseFloat(word)) return *value;
    throw ScriptError("'" + word + "' is not a number");
}

engine::Vec2 Words::point() {
    return {number(), number()};  // braces fix the order of evaluation
}

engine::Vec3 Words::position() {
    return {number(), number(), number()};
}

std::string Words::rest() {
    std::string joined = empty() ? "" : text();
    while (!empty()) joined += " " + text();
    return joined;
}

}  // namespace drive
