#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value of a data file: nothing, a text, a list or a map. It remembers where it was written.
struct Node {
    enum class Kind { Empty, Text, List, Map };

    Kind kind = Kind::Empty;
    std::string text;
    std::string key;          // its name in the map that holds it
    std::vector<Node> items;  // of a list or a map, in written order
    std::string_view file;    // lasts as long as the program
    int line = 0;

    bool isText() const { return kind == Kind::Text; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }

    /// The entry of a map, or null.
    const Node* find(std::string_view name) const;
    /// These three fail when the node is of another kind. Nothing counts as an empty list or map.
    const std::string& asText() const;
    const std::vector<Node>& asList() const;
    const std::vector<Node>& asMap() const;

    /// Throws a FatalError that names the file and line.
    [[noreturn]] void fail(std::string_view problem) const;
};

/// `file` only labels errors.
Node parseYaml(const std::string& text, const std::string& file);
Node readYamlFile(const std::string& file);

}  // namespace engine
