#pragma once

#include "engine/base/text.h"

namespace engine {

class Object;

/// Objects by name or by tag, in the order in which they got it. The empty text is not indexed.
class ObjectIndex {
public:
    void move(Object& object, const std::string& from, const std::string& to) {
        if (!from.empty()) std::erase(buckets_[from], &object);
        if (!to.empty()) buckets_[to].push_back(&object);
    }

    const std::vector<Object*>& at(std::string_view text) const {
        static const std::vector<Object*> none;
        const auto found = buckets_.find(text);
        return found == buckets_.end() ? none : found->second;
    }

    /// Takes every object for which `isGone` holds out of the entry of `text`.
    template <class Test>
    void sweep(std::string_view text, const Test& isGone) {
        const auto found = buckets_.find(text);
        if (found == buckets_.end()) return;
        std::erase_if(found->second, isGone);
        if (found->second.empty()) buckets_.erase(found);
    }

private:
    TextMap<std::vector<Object*>> buckets_;
};

}  // namespace engine
