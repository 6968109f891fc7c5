/*
 * Works out arithmetic text by recursive descent, without building a tree: sum() calls product(),
 * which calls factor(), which comes back to sum() for a bracket, so the depth of the calls gives
 * the precedence. All of them eat the same `rest` from its front. A name with no bracket after it
 * goes to the caller's valueOf. nameLength() decides what a name is, here and for the "$name"
 * texts of Parameters.
 */
#include "engine/content/expression.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "engine/base/text.h"

namespace engine {
namespace {

struct Parser {
    std::string_view rest;
    const Node& source;
    const std::function<double(std::string_view)>& valueOf;

    [[noreturn]] void fail() const {
        source.fail(fmt::format("cannot work out '{}' at '{}'", source.text, rest));
    }

    bool accept(char symbol) {
        // Trims even when the symbol does not match, so factor() finds a name or number right at
        // the front of `rest`.
        rest = trimmed(rest);
        if (!rest.starts_with(symbol)) return false;
        rest.remove_prefix(1);
        return true;
    }

    double sum() {
        // Looping instead of recursing groups from the left: "10 - 4 - 3" is (10 - 4) - 3 = 3.
        for (double value = product();;) {
            if (accept('+')) {
                value += product();
            } else if (accept('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = factor();;) {
            if (accept('*')) {
                value *= factor();
            } else if (accept('/')) {
                value /= factor();
            } else if (accept('%')) {
                // fmod takes the sign of the left side, so "-7 % 4" is -3, not 1.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (accept('-')) return -factor();
        if (accept('(')) return bracketed();
        if (const size_t length = nameLength(rest)) {
            const std::string_view name = rest.substr(0, length);
            rest.remove_prefix(length);
            return accept('(') ? apply(name, bracketed()) : valueOf(name);
        }
        double number = 0;
        // Names were tried first, so "inf" and "nan", which from_chars would accept, never reach
        // it.
        const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (result.ec != std::errc{}) fail();
        rest.remove_prefix(size_t(result.ptr - rest.data()));
        return number;
    }

    double bracketed() {
        const double value = sum();
        if (!accept(')')) fail();
        return value;
    }

    double apply(std::string_view function, double argument) const {
        constexpr double kDegree = std::numbers::pi / 180;
        if (function == "floor") return std::floor(argument);
        if (function == "sin") return std::sin(argument * kDegree);
        if (function == "cos") return std::cos(argument * kDegree);
        source.fail(fmt::format("unknown function '{}'", function));
    }
};

}  // namespace

double evaluate(std::string_view expression, const Node& source,
                const std::function<double(std::string_view)>& valueOf) {
    Parser parser{expression, source, valueOf};
    const double value = parser.sum();
    // Left-over text, as in "2 3", is a mistake, and so is an infinite or undefined result such as
    // that of "1 / 0".
    if (!parser.rest.empty() || !std::isfinite(value)) parser.fail();
    return value;
}

size_t nameLength(std::string_view text) {
    const auto isLetter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    size_t length = 0;
    // A digit counts only after the first character: "n2" gives 2, but "2n" gives 0.
    while (length < text.size() && (isLetter(text[length]) || (length && isDigit(text[length])))) {
        ++length;
    }
    return length;
}

}  // namespace engine
