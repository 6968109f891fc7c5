/*
 * Reads YAML text into a tree of Node values that no longer needs yaml-cpp. readYamlFile() loads
 * the text, parseYaml() has yaml-cpp parse it, and convert() copies the result depth first, with
 * lines counted from 1. Syntax errors and misfit values both end in Node::fail(), so either
 * reaches the caller as a FatalError.
 */
#include "engine/base/node.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "engine/base/errors.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 100;  // reached only by an alias inside its own anchor

// The level server reads its starter levels on a thread of its own while the game reads its
// scenes, so the names are shared under a lock. A set's strings never move, so a view of one stays.
std::string_view lastingName(const std::string& file) {
    static std::mutex guard;
    static std::set<std::string> names;
    const std::scoped_lock lock(guard);
    return *names.insert(file).first;
}

Node convert(const YAML::Node& yaml, std::string_view file, int depth) {
    Node node{.file = file, .line = yaml.Mark().line + 1};
    if (depth > kDeepestNesting) node.fail("nested too deeply");
    // A null value matches none of the three branches and stays Empty.
    if (yaml.IsScalar()) {
        node.kind = Node::Kind::Text;
        node.text = yaml.Scalar();
    } else if (yaml.IsSequence()) {
        node.kind = Node::Kind::List;
        for (const YAML::Node& item : yaml) node.items.push_back(convert(item, file, depth + 1));
    } else if (yaml.IsMap()) {
        // Set before the loop, because find() returns null on anything but a map and would let a
        // repeated key through.
        node.kind = Node::Kind::Map;
        for (const auto& entry : yaml) {
            Node value = convert(entry.second, file, depth + 1);
            value.key = entry.first.Scalar();
            // Errors about an entry point at its name, even where the value starts on a later
            // line.
            value.line = entry.first.Mark().line + 1;
            if (node.find(value.key)) value.fail(fmt::format("'{}' is given twice", value.key));
            node.items.push_back(std::move(value));
        }
    }
    return node;
}

}  // namespace

const Node* Node::find(std::string_view name) const {
    if (!isMap()) return nullptr;
    for (const Node& item : items) {
        if (item.key == name) return &item;
    }
    return nullptr;
}

const std::string& Node::asText() const {
    if (!isText()) fail("expected a single value");
    return text;
}

const std::vector<Node>& Node::asList() const {
    if (isText() || isMap()) fail("expected a list");
    return items;
}

const std::vector<Node>& Node::asMap() const {
    if (isText() || isList()) fail("expected 'name: value' entries");
    return items;
}

void Node::fail(std::string_view problem) const {
    throw FatalError(fmt::format("{}:{}: {}", file, line, problem));
}

Node parseYaml(const std::string& text, const std::string& file) {
    try {
        // Nodes keep only a view of the file name, so it must outlive the caller's string.
        return convert(YAML::Load(text), lastingName(file), 0);
    } catch (const YAML::Exception& error) {
        // fail() copies the name into its message while this short-lived node exists, so a view of
        // `file` is enough here.
        Node{.file = file, .line = error.mark.line + 1}.fail(error.msg);
    }
}

Node readYamlFile(const std::string& file) {
    const std::ifstream stream(file);
    // On Linux a directory can open as a stream without an error, so it is asked about separately.
    if (!stream || std::filesystem::is_directory(file)) {
        throw FatalError(fmt::format("{}: cannot be read", file));
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return parseYaml(text.str(), file);
}

}  // namespace engine
