#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct EngineOptions {
    std::vector<std::string> assetFolders;
    std::vector<std::string> sceneFolders;  // see Scenes
    std::string dataFolder;                 // empty: nothing is saved
    std::string dataLock = "lock";          // keeps a second copy of this program out of it
    int width = 1280;
    int height = 720;
    uint64_t seed = 0;
    /// Silent, with recording stand-ins for the phone services, and waiting for each save to end:
    /// for scripts and tests.
    bool unattended = true;
};

/// Owns the subsystems and runs them in order. It draws nothing; see Display.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// Advances the game by 1/60 s.
    void tick();
    /// The open scene has not had its first tick, so it is not yet fit to be seen.
    bool isSceneFresh() const { return sceneIsFresh_; }

private:
    struct Subsystems;

    void changeScene();

    std::unique_ptr<Subsystems> subsystems_;
    bool unattended_;
    bool sceneIsFresh_ = true;
};

}  // namespace engine
