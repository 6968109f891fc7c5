#pragma once

#include <span>
#include <unordered_map>

#include "engine/content/parameters.h"
#include "engine/world/object.h"

namespace engine {

/// Makes the objects of one scene or one template (docs/scenes.md). All objects are made first, so
/// that a field may refer to one further down; finish() then loads the fields and wakes the
/// components in written order.
class Builder {
public:
    /// Appends the top objects that it makes to `made`.
    void addObjects(const Node& entries, const Parameters& parameters, Object* parent,
                    std::vector<Object*>& made);
    /// `path` names the template, and `arguments` may be null.
    void applyTemplate(Object& object, const Node& path, const Node* arguments);
    void finish();

private:
    struct Loading {
        Component* component;
        std::vector<Node> values;  // the template's first, then each override's
    };

    void addEntry(const Node& entry, const Parameters& parameters, Object* parent,
                  std::vector<Object*>& made);
    void addInclude(const Node& entry, const Parameters& parameters, Object* parent,
                    std::vector<Object*>& made);
    void apply(Object& object, const Node& entry, const Parameters& parameters);
    void applyOverrides(std::span<Object* const> tops, const Node& overrides,
                        const Parameters& parameters);
    void applyComponents(Object& object, const Node& values);
    void load(Component& component, const Node& values);

    std::vector<Loading> loading_;
    std::unordered_map<const Component*, size_t> loadingIndex_;
    int depth_ = 0;  // of files within files
};

/// Fails at the first key of a map that is not among `allowed`.
void allowOnly(const Node& map, std::initializer_list<std::string_view> allowed);

}  // namespace engine
