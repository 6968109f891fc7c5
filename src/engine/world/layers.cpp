/*
 * Reads the layer table and keeps the rule of which layers meet. A set bit means apart, so layers
 * meet unless the table or setMeet says otherwise. The constructor keeps a copy of the finished
 * rule, to which restore returns one pair and reset all of them. Both raise the version, as
 * setMeet does, even if the rule ends up the same.
 */
#include "engine/world/layers.h"

#include <fmt/core.h>

#include "engine/base/errors.h"
#include "engine/base/schema.h"

namespace engine {
namespace {

struct LayerEntry {
    int number = 0;
    std::vector<Node> apartFrom;

    void describe(Schema& schema) {
        schema.field("number", number);
        schema.field("apartFrom", apartFrom);
    }
};

}  // namespace

Layers::Layers(const Node* table) {
    if (!table) return;
    for (const Node& layer : table->asMap()) {
        const int number = readAs<LayerEntry>(layer).number;
        if (number < 0 || number >= kCount) layer.fail("layer numbers run from 0 to 31");
        numbers_[layer.key] = number;
    }
    // A second pass, since apartFrom may name a layer that comes further down the table.
    for (const Node& layer : table->asMap()) {
        const auto entry = readAs<LayerEntry>(layer);
        for (const Node& other : entry.apartFrom) setMeet(entry.number, readLayer(other), false);
    }
    authored_ = apart_;
}

std::optional<int> Layers::find(std::string_view name) const {
    const auto found = numbers_.find(name);
    if (found == numbers_.end()) return {};
    return found->second;
}

int Layers::number(std::string_view name) const {
    const std::optional<int> found = find(name);
    if (!found) throw Fault(fmt::format("there is no layer '{}'", name));
    return *found;
}

void Layers::setMeet(int a, int b, bool meet) {
    // Both halves are written, so the order of a pair does not matter: parting 3 and 5 sets bit 5
    // of row 3 and bit 3 of row 5.
    apart_.at(a)[b] = apart_.at(b)[a] = !meet;
    ++version_;
}

void Layers::restore(int a, int b) {
    setMeet(a, b, !authored_.at(a)[b]);
}

void Layers::reset() {
    apart_ = authored_;
    ++version_;
}

int readLayer(const Node& node) {
    const std::optional<int> number = layers().find(node.asText());
    if (!number) node.fail(fmt::format("there is no layer '{}'", node.text));
    return *number;
}

}  // namespace engine
