/*
 * take() finds the node for each field that describe() asks for and notes the name;
 * rejectUnknownFields() checks the map against those notes, so it must run last.
 */
#include "engine/base/schema.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {

const Node* Schema::take(std::string_view name) {
    if (!values_ || values_->kind == Node::Kind::Empty) return nullptr;
    fields_.push_back(name);
    if (values_->isMap()) return values_->find(name);
    // A lone 5 goes to the first field asked for; later ones get null and keep their values.
    return fields_.size() == 1 ? values_ : nullptr;
}

void Schema::rejectUnknownFields() const {
    if (!values_->isMap()) {
        if (values_->kind != Node::Kind::Empty && fields_.empty()) values_->fail("takes no value");
        return;
    }
    for (const Node& value : values_->items) {
        if (std::ranges::find(fields_, value.key) == fields_.end()) {
            value.fail(
                fmt::format("unknown field '{}' (known: {})", value.key, fmt::join(fields_, ", ")));
        }
    }
}

}  // namespace engine
