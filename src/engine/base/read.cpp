/*
 * Checks the shape and text of a node first and assigns the typed value last, so a failed read
 * leaves the target as it was. Vectors, rotations, colours and rectangles written as lists share
 * readNumbers(), which reads each item through the float overload, so a bad number is reported at
 * its own line.
 */
#include "engine/base/read.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/base/text.h"

namespace engine {
namespace {

/// A list of `fewest` to `most` numbers, laid over `numbers`.
Vec4 readNumbers(const Node& node, size_t fewest, size_t most, Vec4 numbers = {}) {
    const std::vector<Node>& items = node.asList();
    // An empty node passes asList() as a list of none and is caught here, since the callers ask
    // for at least two.
    if (items.size() < fewest || items.size() > most) {
        node.fail(fmt::format("expected a list of {} numbers", most));
    }
    // Numbers not written keep what `numbers` began with: [0.2, 0.4, 0.6] over Vec4(1) has alpha
    // 1.
    for (size_t i = 0; i < items.size(); ++i) read(items[i], numbers[int(i)]);
    return numbers;
}

Color readHexColor(const Node& node) {
    // "#FF7A1A" becomes "#FF7A1AFF", which is opaque; its green is 0x7A = 122, and 122 / 255 is
    // about 0.48.
    const std::string digits = node.text.size() == 7 ? node.text + "FF" : node.text;
    const char* end = digits.data() + digits.size();
    uint32_t bits = 0;
    // Eight hex digits just fill the 32 bits, and from_chars must reach the end, so a stray letter
    // such as G fails.
    if (digits.size() != 9 || digits[0] != '#' ||
        std::from_chars(digits.data() + 1, end, bits, 16).ptr != end) {
        node.fail("expected a colour such as \"#FF7A1A\"");
    }
    const auto channel = [bits](int shift) { return float((bits >> shift) & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void read(const Node& node, bool& value) {
    // Other YAML spellings, such as yes or True, fail.
    readChoice(node, value, {{"true", true}, {"false", false}});
}

void read(const Node& node, int& value) {
    const std::optional<int> number = parseInt(node.asText());
    if (!number) node.fail(fmt::format("'{}' is not a whole number", node.text));
    value = *number;
}

void read(const Node& node, float& value) {
    const std::optional<float> number = parseFloat(node.asText());
    if (!number) node.fail(fmt::format("'{}' is not a number", node.text));
    value = *number;
}

void read(const Node& node, std::string& value) {
    value = node.asText();
}

void read(const Node& node, Vec2& value) {
    value = node.isText() ? Vec2(readAs<float>(node)) : Vec2(readNumbers(node, 2, 2));
}

void read(const Node& node, Vec3& value) {
    value = node.isText() ? Vec3(readAs<float>(node)) : Vec3(readNumbers(node, 2, 3));
}

void read(const Node& node, Vec4& value) {
    value = readNumbers(node, 4, 4);
}

void read(const Node& node, Quat& value) {
    value =
        fromEuler(node.isText() ? kForward * readAs<float>(node) : Vec3(readNumbers(node, 3, 3)));
}

void read(const Node& node, Color& value) {
    if (node.isText()) {
        value = readHexColor(node);
        return;
    }
    const Vec4 channels = readNumbers(node, 3, 4, Vec4(1));
    value = {channels.r, channels.g, channels.b, channels.a};
}

void read(const Node& node, Rect& value) {
    const Vec4 numbers = readNumbers(node, 4, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace engine
