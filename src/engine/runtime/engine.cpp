#include "engine/runtime/engine.h"

#include "engine/audio/audio.h"
#include "engine/base/heap.h"
#include "engine/content/scenes.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/calendar.h"
#include "engine/platform/desktop_services.h"
#include "engine/platform/http.h"
#include "engine/platform/recording_services.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/platform/store.h"
#include "engine/render/graphics.h"
#include "engine/runtime/pointer_presses.h"
#include "engine/tween/tweens.h"
#include "engine/world/layers.h"
#include "engine/world/world.h"

namespace engine {

struct Engine::Subsystems {
    explicit Subsystems(const EngineOptions& options)
        : assets(options.assetFolders),
          layers(assets.data("config", "layers")),
          screen(options.width, options.height),
          store(options.dataFolder, options.dataLock),
          services(options.unattended ? std::make_unique<RecordingServices>()
                                      : makeDesktopServices()),
          audio(!options.unattended),
          scenes(options.sceneFolders),
          world(options.seed) {}

    Assets assets;
    Layers layers;
    Screen screen;
    Settings settings;
    Store store;
    Calendar calendar;
    Http http;
    std::unique_ptr<Services> services;
    Input input;
    Audio audio;
    Graphics graphics;
    Physics physics;
    Gui gui;
    Tweens tweens;
    PointerPresses pointerPresses;
    Scenes scenes;
    World world;  // last, so that dying components still find all the rest
};

Engine::Engine(const EngineOptions& options)
    : subsystems_(std::make_unique<Subsystems>(options)), unattended_(options.unattended) {}

Engine::~Engine() = default;

void Engine::tick() {
    if (scenes().isChangePending()) changeScene();  // asked for from outside a tick
    sceneIsFresh_ = false;

    gameClock().advance();
    input().beginTick();
    http().poll();
    world().runStarts();
    if (frameTime() > 0) {
        world().run(Step::Physics);
        physics().step();
    }
    subsystems_->pointerPresses.deliver();
    world().run(Step::Frame);
    world().scheduler().run();
    tweens().advance();
    // What was made in this tick starts before it is first drawn.
    world().runStarts();
    graphics().advance();
    world().run(Step::LateFrame);
    gui().beginPass();
    world().run(Step::Interface);
    gui().endPass();
    audio().advance();

    world().runDestructions();
    if (scenes().isChangePending()) changeScene();
    // A script sees a save refused at the same tick in every run.
    if (unattended_ && store().hasUncommitted()) {
        store().flush();
    } else {
        store().commit();
    }
}

void Engine::changeScene() {
    scenes().openRequested();
    // Only now, so that what both scenes use is not loaded again.
    graphics().dropUnused();
    audio().dropUnused();
    trimHeap();
    sceneIsFresh_ = true;
}

}  // namespace engine
