#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/base/node.h"
#include "engine/base/service.h"
#include "engine/base/text.h"

namespace engine {

/// The index of the asset files. A resource is named by its kind (the top folder, "textures") and
/// its path below that without the ending ("Helmets/Helmet3"), matched without regard to case.
/// Only indexed files can be reached, so no name leads outside the folders.
class Assets : public Service<Assets> {
public:
    /// A file in a later folder hides its namesake in an earlier one.
    explicit Assets(const std::vector<std::string>& folders);

    /// Where the resource is on disk.
    std::optional<std::string> file(std::string_view kind, std::string_view path) const;
    /// The paths of all resources of a kind that start with `prefix`, sorted.
    std::vector<std::string> list(std::string_view kind, std::string_view prefix = {}) const;
    /// A YAML resource, parsed once; null when there is none.
    const Node* data(std::string_view kind, std::string_view path);

private:
    std::map<std::string, std::string> files_;
    TextMap<Node> parsed_;
};

inline Assets& assets() {
    return Assets::current();
}

/// Shares loaded resources by path.
template <class T>
class ResourceCache {
public:
    /// `load()` runs when the path is new. It may return null, which is not remembered.
    template <class Load>
    std::shared_ptr<T> get(std::string_view path, const Load& load) {
        const std::string key = lowerCase(path);
        if (const auto found = entries_.find(key); found != entries_.end()) return found->second;
        std::shared_ptr<T> resource = load();
        if (resource) entries_.emplace(key, resource);
        return resource;
    }

    void dropUnused() {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.use_count() == 1; });
    }

private:
    TextMap<std::shared_ptr<T>> entries_;
};

}  // namespace engine
