#pragma once

#include <array>
#include <bitset>

#include "engine/base/node.h"
#include "engine/base/service.h"
#include "engine/base/text.h"

namespace engine {

/// The names of the layers and the rule of which of them meet, from assets/config/layers.yaml.
class Layers : public Service<Layers> {
public:
    static constexpr int kCount = 32;

    /// Without a table there is only "Default", number 0.
    explicit Layers(const Node* table = nullptr);

    std::optional<int> find(std::string_view name) const;
    /// An unknown name is a Fault.
    int number(std::string_view name) const;

    bool meet(int a, int b) const { return !apart_.at(a)[b]; }
    void setMeet(int a, int b, bool meet);
    /// The pair back to the table's rule, the rest as they are.
    void restore(int a, int b);
    /// Back to the table's rule; done at every scene change.
    void reset();
    /// Changes whenever the rule does.
    int version() const { return version_; }

private:
    using Rule = std::array<std::bitset<kCount>, kCount>;

    TextMap<int> numbers_{{"Default", 0}};
    Rule apart_{};
    Rule authored_{};
    int version_ = 0;
};

inline Layers& layers() {
    return Layers::current();
}

/// The number of the layer that a file names.
int readLayer(const Node& node);

}  // namespace engine
