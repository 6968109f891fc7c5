// The buttons that lead from page to page.
#include "game/core/buttons.h"
#include "game/core/menu_pages.h"
#include "game/core/menu_state.h"
#include "game/core/slides.h"
#include "game/userlevels/level_parser.h"
#include "game/userlevels/level_strips.h"

namespace game {
namespace {

using Pages = Menu_TesselState;

/// The action of a button that runs two slides.
auto both(void (*first)(), void (*second)()) {
    return [=] {
        first();
        second();
    };
}

/// The main page and the daily popup.
class MenuBtns : public PressHandler {
public:
    void clickcontrol(const Vec2& point) override { BtnClicks(point); }

    static void BtnClicks(const Vec2& point) {
        if (Pages::InMenuActive) {
            press(point, {{"OptionBtn", both(Pages::MenuDown, Pages::OptionsUp)},
                          {"PlaylvlBtn", both(Pages::MenuDown, Pages::levelSelectionUp)},
                          {"UserlvlBtn", both(Pages::userlvlUp, Pages::MenuDown)},
                          {"DialyChallengeBtn", openDailyPopup}});
        }
        press(point, {{"dailypopupclose", both(Pages::DailychallangeDown, Pages::MenuUp)},
                      {"DialychallengePlaylvlBtn", playDailyLevel}});
    }

private:
    static void openDailyPopup() {
        if (!Pages::canPlayChallenge) return;
        Pages::DailychallangeUp();
        Pages::MenuDown();
    }

    static void playDailyLevel() { LevelParser::mee->playDailyChallenge(); }
};

/// The page of controls and credits.
class SettingsPageNew : public PressHandler {
public:
    void clickcontrol(const Vec2& point) override { BtnClicks(point); }

    static void BtnClicks(const Vec2& point) {
        press(point, {{"backSettingsPage", both(Pages::OptionsUp, Pages::settingsPageDown)}});
    }
};

/// The ways on from the settings bar and from the user-levels page.
class MenuNavigation : public PressHandler {
public:
    void clickcontrol(const Vec2& point) override {
        if (Pages::InOptionsActive) {
            press(point, {{"backOptions", both(Pages::OptionsDown, Pages::MenuUp)},
                          {"openControls", both(Pages::OptionsDown, Pages::settingsPageUp)}});
        } else if (Pages::InUserlvlActive) {
            press(point, {{"backUserLevels", both(leaveUserLevels, Pages::MenuUp)},
                          {"openCreatedLevels", both(leaveUserLevels, openCreatedLevels)},
                          {"openDownloads", both(leaveUserLevels, openDownloads)}});
        }
    }

private:
    static void openCreatedLevels() {
        SlidercreatelvlControlHorizontal::mee->setCreatedItems();
        Pages::CreatelvlUp();
    }

    static void openDownloads() {
        SliderControlHorizontal::mee->setDownloadedItems();
        Pages::DownloadlvlUp();
    }

    static void leaveUserLevels() {
        Pages::userlvlDown();
        // That slide lingers for a second, on top of the next page; this one overtakes it.
        slide("UserlvlPage", {.x = -2.2f, .time = 1.2f, .delay = 0.1f});
    }
};

}  // namespace

ENGINE_COMPONENT(MenuBtns);
ENGINE_COMPONENT(SettingsPageNew);
ENGINE_COMPONENT(MenuNavigation);

}  // namespace game
