#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/service.h"

namespace engine {

/// The scenes of the running game, by the names that their files declare.
class Scenes : public Service<Scenes> {
public:
    /// Offers every scene file below these folders of assets/scenes ("main/"). A scene in a later
    /// folder hides its namesake in an earlier one.
    explicit Scenes(const std::vector<std::string>& folders);

    bool has(std::string_view name) const { return paths_.contains(name); }
    std::vector<std::string> names() const;

    /// An unknown name is a Fault.
    void request(std::string_view name);
    bool isChangePending() const { return requested_.has_value(); }
    /// Replaces the open scene by the one last requested. Only between ticks.
    void openRequested();

private:
    std::map<std::string, std::string, std::less<>> paths_;
    std::optional<std::string> requested_;
};

inline Scenes& scenes() {
    return Scenes::current();
}

/// Opens the scene at the end of this tick; of several requests the last wins.
inline void loadScene(std::string_view name) {
    scenes().request(name);
}
/// The name of the open scene.
const std::string& sceneName();
/// How much of a scene is available, from 0 to 1. All scenes ship with the game, so none is
/// between.
inline float streamingProgress(std::string_view name) {
    return scenes().has(name) ? 1 : 0;
}

}  // namespace engine
