#pragma once

#include "engine/base/node.h"

namespace engine {

/// The values that "$name" and "$(arithmetic)" stand for at one place of a scene file.
class Parameters {
public:
    /// For a file that declares `params` and was given `arguments`; either may be null.
    /// `use` is blamed for a missing argument.
    static Parameters forFile(const Node* params, const Node* arguments, const Node& use);

    /// One set for each round of a `for`: these, the round's own and "index".
    std::vector<Parameters> rounds(const Node& loop) const;

    /// A copy of the node with everything filled in.
    Node fill(const Node& node) const;
    /// What the node stands for if it is just "$name", or else the node itself.
    const Node& resolve(const Node& node) const;

private:
    void set(std::string_view name, Node value);
    const Node& at(std::string_view name, const Node& use) const;
    void fillInPlace(Node& node) const;
    std::string fillText(const Node& node) const;

    const Parameters* outer_ = nullptr;
    Node values_{.kind = Node::Kind::Map};
};

}  // namespace engine
