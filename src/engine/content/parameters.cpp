/*
 * Replaces "$name" and "$(arithmetic)" in node trees. Each set keeps its values in a map node and
 * may point to an outer set, which at() asks when it lacks a name itself. forFile() makes a set
 * without an outer one, and rounds() makes inner sets that point back to the set it was called on,
 * so that one must stay where it is while the rounds are in use. fill() works on a copy, while
 * resolve() only looks up and returns a reference.
 */
#include "engine/content/parameters.h"

#include <fmt/core.h>

#include "engine/base/read.h"
#include "engine/base/text.h"
#include "engine/content/expression.h"

namespace engine {
namespace {

Node numberNode(int number, const Node& source) {
    return {.kind = Node::Kind::Text,
            .text = std::to_string(number),
            .file = source.file,
            .line = source.line};
}

/// A list as it is, or "3..7" as the list of those numbers.
std::vector<Node> loopValues(const Node& node) {
    if (!node.isText()) return node.asList();
    const size_t dots = node.text.find("..");
    // Without dots this parses the whole text, but `last` stays empty, so a single number such as
    // "5" fails too.
    const auto first = parseInt(node.text.substr(0, dots));
    const auto last =
        dots == std::string::npos ? std::nullopt : parseInt(node.text.substr(dots + 2));
    if (!first || !last) node.fail("expected a list or a range such as 1..9");
    std::vector<Node> values;
    // Both ends are included, and a range that runs backwards, such as "7..3", gives no rounds.
    for (int number = *first; number <= *last; ++number) values.push_back(numberNode(number, node));
    return values;
}

/// The length of the bracketed text that `text` starts with, both brackets included.
size_t bracketLength(std::string_view text, const Node& source) {
    // Expects an opening bracket first; any other first character would end the count at once. "(a
    // + (b)) c" gives 9.
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        depth += int(text[i] == '(') - int(text[i] == ')');
        if (depth == 0) return i + 1;
    }
    source.fail("a bracket is not closed");
}

}  // namespace

Parameters Parameters::forFile(const Node* params, const Node* arguments, const Node& use) {
    if (arguments) {
        // Checked even when the file declares no parameters, so that a misspelt argument fails
        // instead of being ignored.
        for (const Node& argument : arguments->asMap()) {
            if (!params || !params->find(argument.key)) {
                argument.fail(fmt::format("'{}' has no parameter '{}'", use.text, argument.key));
            }
        }
    }
    Parameters parameters;
    if (!params) return parameters;
    for (const Node& param : params->asMap()) {
        const Node* argument = arguments ? arguments->find(param.key) : nullptr;
        // A parameter that is declared without a value has no default and must be given.
        if (!argument && param.kind == Node::Kind::Empty) {
            use.fail(fmt::format("'{}' needs the parameter '{}'", use.text, param.key));
        }
        // A default is filled from the parameters set so far, so it can use those declared above
        // it but not those below. An argument is stored as it was given.
        parameters.set(param.key, argument ? *argument : parameters.fill(param));
    }
    return parameters;
}

std::vector<Parameters> Parameters::rounds(const Node& loop) const {
    std::vector<Parameters> all;
    const auto addRound = [&]() -> Parameters& {
        Parameters& round = all.emplace_back();
        round.outer_ = this;
        // The new round is already counted in `all`, so the index starts at 0.
        round.set("index", numberNode(int(all.size()) - 1, loop));
        return round;
    };
    // Filled first, so that the loop itself can use outer values, as in {n: 1..$count}.
    const Node filled = fill(loop);
    if (filled.isMap()) {
        if (filled.items.size() != 1) loop.fail("expected one name, as in {n: 1..9}");
        const Node& variable = filled.items.front();
        for (const Node& value : loopValues(variable)) addRound().set(variable.key, value);
    } else {
        for (const Node& row : filled.asList()) {
            // This reference holds only until the next addRound(), which may move the elements of
            // `all`.
            Parameters& round = addRound();
            for (const Node& value : row.asMap()) round.set(value.key, value);
        }
    }
    return all;
}

Node Parameters::fill(const Node& node) const {
    Node filled = node;
    fillInPlace(filled);
    return filled;
}

const Node& Parameters::resolve(const Node& node) const {
    const std::string_view text = node.text;
    // The name must take up the whole text: "$n" is looked up here, but "$n.5" is left to
    // fillText().
    const bool isName =
        text.size() > 1 && text[0] == '$' && nameLength(text.substr(1)) == text.size() - 1;
    return isName ? at(text.substr(1), node) : node;
}

void Parameters::set(std::string_view name, Node value) {
    value.key = name;
    values_.items.push_back(std::move(value));
}

const Node& Parameters::at(std::string_view name, const Node& use) const {
    if (const Node* value = values_.find(name)) return *value;
    if (!outer_) use.fail(fmt::format("unknown parameter '{}'", name));
    return outer_->at(name, use);
}

void Parameters::fillInPlace(Node& node) const {
    // The children come first, so a value put in below is not searched for "$" again. Keys are not
    // filled.
    for (Node& item : node.items) fillInPlace(item);
    if (node.text.find('$') == std::string::npos) return;
    const Node& value = resolve(node);
    // resolve() returns the node itself unless its text is just "$name". In that case the whole
    // value is copied, which lets a parameter stand for a list or a map.
    if (&value == &node) {
        node.text = fillText(node);
    } else {
        // The value carries the parameter's name as its key, so the node's own key has to be saved
        // over the assignment.
        std::string key = std::move(node.key);
        node = value;
        node.key = std::move(key);
    }
}

std::string Parameters::fillText(const Node& node) const {
    const auto valueOf = [&](std::string_view name) { return readAs<float>(at(name, node)); };
    std::string filled;
    for (std::string_view rest = node.text; !rest.empty();) {
        const std::string_view after = rest.substr(1);
        size_t length = 0;
        if (rest[0] == '$' && after.starts_with('(')) {
            length = bracketLength(after, node);
            const std::string_view inside = after.substr(1, length - 2);
            // A lone name in brackets is copied as text, so "$(size)px" works even if the value is
            // no number. Otherwise seven digits hide rounding noise, as in 0.1 + 0.2, and adding
            // 0.0 turns -0 into 0.
            filled += nameLength(inside) == inside.size()
                          ? at(inside, node).asText()
                          : fmt::format("{:.7g}", evaluate(inside, node, valueOf) + 0.0);
        } else if (rest[0] == '$' && nameLength(after) > 0) {
            length = nameLength(after);
            filled += at(after.substr(0, length), node).asText();
        } else {
            // A "$" that starts neither a name nor a bracket stays as it is, as in "$5".
            filled += rest[0];
        }
        rest = after.substr(length);
    }
    return filled;
}

}  // namespace engine
