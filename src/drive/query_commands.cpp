#include <ostream>

#include <fmt/format.h>

#include "drive/commands.h"
#include "drive/on_screen.h"
#include "drive/seen_bike.h"
#include "engine/content/scenes.h"
#include "engine/gui/screen_picture.h"
#include "engine/gui/screen_text.h"
#include "engine/platform/recording_services.h"
#include "engine/platform/store.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text3d.h"
#include "game/core/ride_state.h"

namespace drive {
namespace {

using namespace engine;

constexpr float kNumberTolerance = 0.01f;
constexpr std::array kMeasures{"pos", "angles", "timescale"};

std::string flag(bool value) {
    return value ? "1" : "0";
}

std::string numbers(const Vec3& value) {
    return fmt::format("{} {} {}", value.x + 0.0f, value.y + 0.0f, value.z + 0.0f);  // never "-0"
}

std::string textOf(const Object& object) {
    if (const auto* text = object.find<Text3D>()) return text->text;
    return object.get<ScreenText>().text;
}

std::string textureOf(const Object& object) {
    const auto* picture = object.find<ScreenPicture>();
    const TexturePtr texture =
        picture ? picture->texture : object.get<MeshRenderer>().sharedMaterials().at(0)->texture;
    return texture ? lowerCase(texture->name()) : "";
}

std::string answer(Driver& driver, Words& words) {
    const std::string what = words.text();
    if (what == "stored") return store().printed(words.text());
    if (what == "scenes") return fmt::format("{}", fmt::join(scenes().names(), " "));

    if (sceneName().empty()) driver.settle();
    if (what == "scene") return sceneName();
    if (what == "timescale") return fmt::format("{}", timeScale());
    if (what == "crashed") return flag(game::riderHasCrashed());
    if (what == "pos") return numbers(named(words.text()).position());
    if (what == "angles") return numbers(named(words.text()).angles());
    if (what == "text") return textOf(named(words.text()));
    if (what == "texture") return textureOf(named(words.text()));
    if (what == "visible") return flag(isVisible(words.text()));
    if (what == "exists") return flag(findNamed(words.text()));
    if (what == "service") {
        const std::vector<std::string>& calls = recordingServices().calls;
        return calls.empty() ? "" : calls.back();
    }
    throw ScriptError(fmt::format("'{}' cannot be asked", what));
}

/// Whether `expected`, a number, a range "LOW..HIGH" or "*", admits the number `actual`.
bool admits(std::string_view expected, std::string_view actual) {
    const std::optional<float> value = parseFloat(actual);
    if (!value || expected == "*") return value.has_value();
    const size_t dots = expected.find("..");
    const auto low = parseFloat(expected.substr(0, dots));
    const auto high = dots == expected.npos ? low : parseFloat(expected.substr(dots + 2));
    return low && high && *value >= *low - kNumberTolerance && *value <= *high + kNumberTolerance;
}

void expect(Driver& driver, Words& words) {
    const bool isMeasured =
        std::ranges::any_of(kMeasures, [&](const char* what) { return Words(words).accept(what); });
    const std::string actual = answer(driver, words);
    const std::string expected = words.rest();
    if (actual == expected) return;
    const bool byNumbers = isMeasured || expected.find("..") != std::string::npos;
    if (byNumbers && std::ranges::equal(split(expected, ' '), split(actual, ' '), admits)) return;
    throw ScriptError(fmt::format("it is '{}'", actual));
}

}  // namespace

void addQueryCommands(CommandTable& commands) {
    commands["expect"] = expect;
    commands["print"] = [](Driver& driver, Words& words) {
        driver.out() << answer(driver, words) << std::endl;
    };
}

}  // namespace drive
