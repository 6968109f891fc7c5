/*
 * A material's name picks the part, and a bike number picks the folder its texture is loaded from.
 * The start uses the equipped bike. Afterwards a set isbikeclicked makes onFrame schedule False,
 * which shows the previewed bike and clears the flag.
 */
#include "game/riding/looks/biketexturechange.h"

#include <fmt/core.h>

#include "engine/render/mesh_renderer.h"

namespace game {
namespace {

/// The menu's bike is out of sight by then.
constexpr float kPreviewDelay = 0.75f;

constexpr std::pair<std::string_view, std::string_view> kPartOfMaterial[] = {
    {"seat (Instance)", "Seat"},
    {"fork (Instance)", "Fork"},
    {"seatbottom (Instance)", "Seatbottom"},
    {"engine (Instance)", "Engine"},
    {"silencenprote (Instance)", "Silencer"},
    {"frontfork (Instance)", "Frontfork"},
    {"handl_rod (Instance)", "Handle"},
};

}  // namespace

ENGINE_COMPONENT(biketexturechange);

void biketexturechange::describe(Schema& schema) {
    schema.method("False", [this] { False(); });
}

void biketexturechange::onStart() {
    isbikeclicked = false;
    dress(MenuState::countbike);
}

void biketexturechange::onFrame() {
    if (isbikeclicked) callLater("False", kPreviewDelay);
}

// Each frame of the wait has scheduled one more call, about 45 at 60 frames a second, so the first
// to run cancels the rest.
void biketexturechange::False() {
    changebiketexture();
    isbikeclicked = false;
    cancelCalls("False");
}

void biketexturechange::dress(int bike) {
    Material& material = object().get<MeshRenderer>().material();
    for (const auto& [name, part] : kPartOfMaterial) {
        if (material.name != name) continue;
        // Bike 3 and "Seat" give "BIKES/BIKE3/Seat3".
        material.texture = loadTexture(fmt::format("BIKES/BIKE{0}/{1}{0}", bike, part));
    }
}

}  // namespace game
