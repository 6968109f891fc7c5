#pragma once

#include <future>
#include <memory>

#include "engine/runtime/display.h"
#include "engine/runtime/engine.h"
#include "engine/world/object.h"
#include "launch/options.h"
#include "server/level_server.h"

namespace launch {

/// One run of a game, from its first scene on: what the window's program and the driver share.
class Session {
public:
    Session(Program program, const Options& options);
    ~Session();

    void tick();
    /// Opens a scene by openDirectly, in place of the one that --scene may still be waiting for.
    void open(const std::string& scene);
    bool isSceneFresh() const { return engine_->isSceneFresh(); }
    /// Made on first use, since most scripts draw nothing.
    engine::Display& display();

private:
    void startOwnServer();
    void connectToOwnServer();
    void showWhetherSaving();

    Program program_;
    Options options_;
    std::future<std::unique_ptr<server::LevelServer>> startingServer_;
    std::unique_ptr<server::LevelServer> server_;  // none when the options name another
    std::unique_ptr<engine::Display> display_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Ref<engine::Object> unsavedNotice_;
    engine::Vec3 ownPlace_{};  // where the notice's template puts it
};

}  // namespace launch
