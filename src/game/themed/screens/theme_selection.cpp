/*
 * Lets the player step through the worlds while the camera pans along the one in view. A step in
 * change updates the theme, title and buttons at once, but the camera's jump waits for Completed,
 * half a second later, while the bats fly. canPress bars another step until then, so the height
 * kept in y is used before it can be worked out anew.
 */
#include "game/themed/screens/theme_selection.h"

#include "engine/render/particles.h"
#include "game/themed/static_variables.h"

namespace game::themed {
namespace {

constexpr float kWorldSpacing = 500;
constexpr float kPanFrom = 60;
constexpr float kPanTo = 230;

}  // namespace

/// Lowers a camera into the chosen world, for the screens that have it as their backdrop.
class ChosenWorldView : public Component {
public:
    void onCreate() override {
        // World 0 leaves the camera where the scene has it; world 2 lowers it by 1000.
        object().setY(object().position().y - kWorldSpacing * float(StaticVariables::currentTheme));
    }
};

ENGINE_COMPONENT(ChosenWorldView);
ENGINE_COMPONENT(WorldThemeSelction);

void WorldThemeSelction::describe(Schema& schema) {
    schema.field("_themeNames", _themeNames);
    schema.field("_next", _next);
    schema.field("_back", _back);
    schema.method("Completed", [this] { Completed(); });
}

void WorldThemeSelction::onStart() {
    next_.attach(*_next, 1);
    back_.attach(*_back, -1);
    back_.show(false, kDefaultEase);
    // Starts at the first world whatever was chosen before, matching the back button hidden above.
    StaticVariables::currentTheme = 0;
    showTitle();
    _batParticel = object().children().at(0);
    _batParticel->get<Particles>().stop();
    pan();
}

void WorldThemeSelction::change(int step) {
    const int theme = StaticVariables::currentTheme + step;
    if (!canPress || theme < 0 || theme >= kThemeCount) return;
    canPress = false;
    _batParticel->get<Particles>().play();
    StaticVariables::currentTheme = theme;
    showTitle();
    // Only noted here and applied in Completed. A step forward lowers the camera by 500, a step
    // back raises it by 500.
    y = object().position().y - kWorldSpacing * float(step);
    // The pan loops without end, so it must be stopped before Completed places the camera and
    // starts another.
    stopTweens(object());
    callLater("Completed", 0.5f);
    back_.show(theme > 0);
    next_.show(theme < kThemeCount - 1);
}

void WorldThemeSelction::Completed() {
    // Puts x back to the start of the pan, since pan gives only the end and the camera may have
    // stopped anywhere along the way.
    object().setPosition({kPanFrom, y, object().position().z});
    _batParticel->get<Particles>().stop();
    pan();
    canPress = true;
}

void WorldThemeSelction::showTitle() const {
    for (int theme = 0; theme < kThemeCount; ++theme) {
        _themeNames.at(theme)->setEnabled(theme == StaticVariables::currentTheme);
    }
}

void WorldThemeSelction::pan() const {
    moveTo(object(), {.x = kPanTo, .time = 30, .ease = Ease::linear, .loop = Loop::loop});
}

}  // namespace game::themed
