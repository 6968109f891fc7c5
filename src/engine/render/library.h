#pragma once

#include "engine/base/assets.h"
#include "engine/base/schema.h"

namespace engine {

/// The named entries of all YAML files of one kind of asset, each read once and then shared. T has
/// a `name` and a describe().
template <class T>
class Library {
public:
    explicit Library(std::string kind) : kind_(std::move(kind)) {}

    /// Null for an unknown name.
    std::shared_ptr<T> find(std::string_view name) {
        if (entries_.empty()) index();
        const auto found = entries_.find(name);
        if (found == entries_.end()) return nullptr;
        Entry& entry = found->second;
        if (entry.value) return entry.value;
        if (std::exchange(entry.reading, true)) entry.node->fail("is its own base");
        entry.value = make(*entry.node);
        entry.value->name = name;
        entry.reading = false;
        return entry.value;
    }

    /// A name, or a map of fields that may start from `base: NAME`.
    std::shared_ptr<T> resolve(const Node& node) {
        if (!node.isText()) return make(node);
        std::shared_ptr<T> value = find(node.text);
        if (!value) node.fail("no '" + node.text + "' among the " + kind_);
        return value;
    }

    void dropUnused() {
        for (auto& [name, entry] : entries_) {
            if (entry.value.use_count() == 1) entry.value.reset();
        }
    }

private:
    struct Entry {
        const Node* node = nullptr;
        std::shared_ptr<T> value;
        bool reading = false;
    };

    void index() {
        for (const std::string& path : assets().list(kind_)) {
            for (const Node& node : assets().data(kind_, path)->asMap()) {
                const bool isNew = entries_.emplace(node.key, Entry{&node}).second;
                if (!isNew) node.fail("'" + node.key + "' is among the " + kind_ + " twice");
            }
        }
    }

    std::shared_ptr<T> make(Node fields) {
        const Node* base = fields.find("base");
        auto value = base ? std::make_shared<T>(*resolve(*base)) : std::make_shared<T>();
        std::erase_if(fields.items, [](const Node& item) { return item.key == "base"; });
        read(fields, *value);
        return value;
    }

    std::string kind_;
    TextMap<Entry> entries_;
};

}  // namespace engine
