#pragma once

#include "engine/base/service.h"
#include "engine/base/text.h"

namespace engine {

/// Texts that differ between installations, such as links and advertising identifiers. The
/// program's options fill them before the first scene.
class Settings : public Service<Settings> {
public:
    void set(std::string_view name, std::string_view value) { values_[std::string(name)] = value; }
    /// Empty when nothing was set.
    std::string get(std::string_view name) const {
        const auto found = values_.find(name);
        return found == values_.end() ? std::string() : found->second;
    }

private:
    TextMap<std::string> values_;
};

inline Settings& settings() {
    return Settings::current();
}

inline std::string setting(std::string_view name) {
    return settings().get(name);
}

}  // namespace engine
