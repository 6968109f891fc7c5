#include "launch/session.h"

#include <random>
#include <utility>

#include "engine/base/assets.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/gui/screen_element.h"
#include "engine/platform/settings.h"
#include "engine/platform/store.h"
#include "launch/direct_open.h"
#include "launch/frame.h"
#include "launch/notice_place.h"

namespace launch {
namespace {

using namespace engine;

/// What sets the two games apart at launch.
struct GameFace {
    const char* title;
    const char* firstScene;
    const char* icon;
    /// The lock file in the data folder, which both games share. Each keeps a second copy of
    /// itself out; their saved progress lies in one file, where each keeps to keys of its own. The
    /// main game's has the name that both games took when only one of them could run at a time.
    const char* lock;
};
constexpr GameFace kMainGame{"Vantorel 3D", "Splash", "ui/icon", "lock"};
constexpr GameFace kThemedGame{"Pellwyn Ride", "Startup", "themed/icon", "pellwyn.lock"};

const GameFace& faceOf(const Options& options) {
    return options.game == "themed" ? kThemedGame : kMainGame;
}

EngineOptions engineOptions(Program program, const Options& options) {
    const glm::ivec2 picture = framedPicture({options.width, options.height});
    EngineOptions made{.assetFolders = options.assetFolders,
                       .sceneFolders = {options.game + "/"},
                       .dataFolder = options.dataFolder,
                       .dataLock = faceOf(options).lock,
                       .width = picture.x,
                       .height = picture.y,
                       .seed = options.seed,
                       .unattended = program == Program::Driver};
    if (options.game == "main") made.sceneFolders.push_back("menus/" + options.menu + "/");
    if (program == Program::Game) made.seed = std::random_device()();
    return made;
}

/// Shows a template over whichever scenes open in the next while, `raised` pixels of the design
/// above where it lies, for a strip to sit above another.
void showNotice(std::string_view path, float raised = 0) {
    constexpr float kSeconds = 12;
    Object& notice = instantiate(path);
    for (ScreenElement* element : notice.findAllBelow<ScreenElement>()) element->shift.y += raised;
    notice.keepAcrossScenes();
    notice.destroy(kSeconds);
}

}  // namespace

Session::Session(Program program, const Options& options) : program_(program), options_(options) {
    setVerboseLog(options_.verbose);
    if (options_.dataFolder.empty()) options_.dataFolder = standardDataFolder("vantorel");
    engine_ = std::make_unique<Engine>(engineOptions(program_, options_));
    for (const auto& [name, value] : options_.settings) settings().set(name, value);
    if (setting("game-title").empty()) settings().set("game-title", faceOf(options_).title);
    if (!options_.scene.empty()) requireScene(options_.scene);
    if (!options_.server.empty()) {
        settings().set("server", "http://" + options_.server);
    } else if (options_.game == "main") {
        startOwnServer();
    }
    if (store().wasUnreadable()) showNotice("notices/unreadable_progress");
    if (store().wasUnopened()) showNotice("notices/unopened_progress");
    loadScene(faceOf(options_).firstScene);
}

Session::~Session() = default;

// Its disk work goes on while the window opens.
void Session::startOwnServer() {
    const server::ServerOptions own{.dataFolder = options_.dataFolder + "/levels",
                                    .assetFolder = options_.assetFolders.front()};
    startingServer_ = std::async(std::launch::async,
                                 [own] { return std::make_unique<server::LevelServer>(own); });
}

void Session::connectToOwnServer() {
    try {
        server_ = startingServer_.get();
        settings().set("server", server_->address());
        if (server_->startedAfresh()) showNotice("notices/unreadable_levels");
    } catch (const FatalError& error) {
        logWarning("Going on without a level server. {}", error.what());
        // A data folder that cannot be used brings both strips, each 76 high.
        showNotice("notices/unopened_levels", store().wasUnopened() ? 76 : 0);
    }
}

// For as long as saves fail, whatever scenes open meanwhile, in the place that the screen in
// sight keeps for it.
void Session::showWhetherSaving() {
    const bool failing = store().isFailingToSave();
    if (failing && !unsavedNotice_) {
        // Saves that are not even tried are not said to be.
        unsavedNotice_ = instantiate(store().wasUnopened() ? "notices/unsaved_unopened_progress"
                                                           : "notices/unsaved_progress");
        unsavedNotice_->keepAcrossScenes();
        ownPlace_ = unsavedNotice_->position();
    } else if (!failing && unsavedNotice_) {
        unsavedNotice_->destroy();
        unsavedNotice_ = nullptr;
    }
    if (!unsavedNotice_) return;
    Vec3 position = ownPlace_;
    if (const NoticePlace* place = noticePlaceInSight()) {
        position = {place->point(), position.z};
    }
    unsavedNotice_->setPosition(position);
}

void Session::tick() {
    if (startingServer_.valid()) connectToOwnServer();
    engine_->tick();
    showWhetherSaving();
    // Both games' start-up ends in their menu, which sets up what the other scenes rely on.
    if (!options_.scene.empty() && sceneName() == "Menu" && !isSceneFresh()) {
        const std::string scene = std::exchange(options_.scene, {});
        if (scene != "Menu") openDirectly(scene);
    }
}

void Session::open(const std::string& scene) {
    options_.scene.clear();
    openDirectly(scene);
}

Display& Session::display() {
    if (display_) return *display_;
    const GameFace& face = faceOf(options_);
    const WindowOptions window{.title = face.title,
                               .width = options_.width,
                               .height = options_.height,
                               .picture = framedPicture({options_.width, options_.height}),
                               .fullscreen = options_.fullscreen && program_ == Program::Game,
                               .offscreen = program_ == Program::Driver,
                               .iconFile = assets().file("textures", face.icon).value_or("")};
    RenderOptions render;
    if (options_.antialias == "on") render.antialias = Antialias::On;
    if (options_.antialias == "off") render.antialias = Antialias::Off;
    display_ = std::make_unique<Display>(window, render);
    return *display_;
}

}  // namespace launch
