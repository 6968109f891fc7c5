/*
 * Maps the declared scene names to file paths and opens scenes in two steps. The constructor reads
 * only as far as the name line of each file. request() checks a name and notes it, and
 * openRequested() later starts the new scene and has a Builder make its objects and wake them.
 */
#include "engine/content/scenes.h"

#include <fstream>

#include <fmt/core.h>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/content/builder.h"
#include "engine/world/layers.h"
#include "engine/world/world.h"

namespace engine {
namespace {

/// Looks at single lines, because parsing every scene would slow the launch.
std::string declaredName(const std::string& file) {
    constexpr std::string_view kKey = "scene:";
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        // Only a line that begins with the key counts, so an indented "scene:" is passed over.
        if (line.starts_with(kKey)) return parseYaml(line, file).items.at(0).asText();
    }
    throw FatalError(fmt::format("{}:1: a scene file needs a line 'scene: NAME'", file));
}

}  // namespace

Scenes::Scenes(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        for (const std::string& path : assets().list("scenes", folder)) {
            // Assigning, not inserting, is what lets a later folder win.
            paths_[declaredName(assets().file("scenes", path).value())] = path;
        }
    }
}

std::vector<std::string> Scenes::names() const {
    std::vector<std::string> all;
    for (const auto& [name, path] : paths_) all.push_back(name);
    return all;
}

void Scenes::request(std::string_view name) {
    if (!has(name)) throw Fault(fmt::format("there is no scene '{}'", name));
    requested_ = name;
}

void Scenes::openRequested() {
    // The request is cleared before the scene opens, so one made by a waking component stays
    // pending instead of being wiped. With nothing requested, value() throws.
    const std::string name = std::exchange(requested_, std::nullopt).value();
    const Node& file = *assets().data("scenes", paths_.at(name));
    allowOnly(file, {"scene", "params", "objects"});

    logDebug("opening scene '{}'", name);
    world().beginScene(name);
    layers().reset();
    Builder builder;
    if (const Node* objects = file.find("objects")) {
        std::vector<Object*> made;
        builder.addObjects(*objects, Parameters::forFile(file.find("params"), nullptr, file),
                           nullptr, made);
    }
    builder.finish();
}

const std::string& sceneName() {
    return world().sceneName();
}

}  // namespace engine
