/*
 * Supplies the script commands that change scenes, let time pass, set the date, the network and
 * stored values, and take pictures. addFlowCommands() enters them in the shared table. Each takes
 * its words strictly in order, and what it throws reaches Driver::run(), which adds the line.
 */
#include <filesystem>

#include <fmt/core.h>

#include "drive/commands.h"
#include "engine/content/scenes.h"
#include "engine/platform/calendar.h"
#include "engine/platform/http.h"
#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/world/world.h"

namespace drive {
namespace {

using namespace engine;

void await(Driver& driver, Words& words) {
    const std::string scene = words.text();
    // Seconds of game time, counted in ticks, not real time.
    const float patience = words.empty() ? 30 : words.number();
    // The name alone is not enough: the scene's start steps may not have run yet, or another
    // change may be pending.
    if (!driver.waitUntil([&] { return sceneName() == scene && driver.isSettled(); }, patience)) {
        throw ScriptError(fmt::format("the open scene is '{}'", sceneName()));
    }
}

void load(Driver& driver, Words& words) {
    driver.settle();  // the first scene holds objects that all later ones rely on
    driver.session().open(words.text());
    driver.settle();
}

void setDate(Driver& /*driver*/, Words& words) {
    const std::optional<DateTime> time = parseDateTime(words.text());
    if (!time) throw ScriptError("expected a date such as 2030-01-31T18:45");
    calendar().set(*time);
}

void setNetwork(Driver& /*driver*/, Words& words) {
    const bool off = words.accept("off");
    if (!off && !words.accept("on")) throw ScriptError("expected on or off");
    http().setOffline(off);
}

/// A camera in front of those of the scene, for one picture.
void placeCamera(Words& words) {
    Object& eye = world().create("script camera");
    // The first position is the camera's place, the second its target. Each call takes the next
    // words, so the order of these lines matters.
    eye.setPosition(words.position());
    eye.lookAt(words.position());
    eye.add<Camera>([&](Camera& camera) {
        camera.depth = 1000;
        if (words.nextIsNumber()) camera.fieldOfView = words.number();
    });
    // The camera must still be there for the picture; shot() calls runDestructions() once that is
    // saved.
    eye.destroy();
}

void shot(Driver& driver, Words& words) {
    const std::string file = words.text();
    // Settling comes before the camera is made, so that no tick runs between its making and the
    // picture.
    driver.settle();
    const bool bare = words.accept("bare");
    if (words.accept("from")) placeCamera(words);
    Display& display = driver.session().display();
    display.draw(!bare);
    // A plain file name has an empty parent path, which cannot be created; made absolute, it has
    // the current folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    display.savePicture(file);
    world().runDestructions();
}

}  // namespace

void addFlowCommands(CommandTable& commands) {
    commands["wait"] = [](Driver& driver, Words& words) { driver.wait(words.number()); };
    commands["await"] = await;
    commands["load"] = load;
    commands["date"] = setDate;
    commands["network"] = setNetwork;
    commands["shot"] = shot;
    commands["store-int"] = [](Driver&, Words& words) {
        // Taken in a statement of its own, because C++ does not fix the order in which a call's
        // arguments are evaluated.
        const std::string key = words.text();
        store().setInt(key, words.whole());
    };
    commands["store-text"] = [](Driver&, Words& words) {
        const std::string key = words.text();
        store().setText(key, words.rest());
    };
}

}  // namespace drive
