#include "game/core/menu_pages.h"

#include "engine/gui/screen_text.h"
#include "engine/platform/screen.h"
#include "game/core/slides.h"

namespace game {
namespace {

constexpr Ease kQuick = Ease::easeOutExpo;
constexpr Ease kLingering = Ease::easeInExpo;

void slidePage(const char* page, float y, Ease ease = kQuick, float delay = 0.05f) {
    slide(page, {.y = y, .time = 0.8f, .delay = delay, .ease = ease});
}

/// A page that has a shade of its own and a list of levels.
struct ListPage {
    const char* shade;
    const char* page;
    const char* list;

    void open(float listY) const {
        slide(shade, {.alpha = 0.5f, .time = 1.8f, .delay = 0.05f});
        slidePage(page, 0);
        slide(list, {.y = listY, .time = 0});
    }
    void close(float pageY, float listY) const {
        slide(shade, {.alpha = 0, .time = 0.5f, .delay = 0.01f});
        slidePage(page, pageY);
        slidePage(list, listY);
    }
};
constexpr ListPage kDownloads{"Downloadblurbg", "DownloadlvPage", "sliderHorizontal"};
constexpr ListPage kCreated{"Creteblurbg", "CreatePage1", "slidercreateHorizontal"};

}  // namespace

void Menu_TesselState::MenuUp() {
    InMenuActive = true;
    morecoinposs = screenWidth();
    slidePage("MenuPage", 0);
}

void Menu_TesselState::MenuDown() {
    InMenuActive = false;
    morecoinposs = kCoinsHidden;
    slidePage("MenuPage", -1.0894f, kLingering);
}

void Menu_TesselState::OptionsUp() {
    InOptionsActive = true;
    slidePage("SettingsPage", 0);
}

void Menu_TesselState::OptionsDown() {
    InOptionsActive = false;
    slidePage("SettingsPage", -0.3972841f, kLingering);
}

void Menu_TesselState::settingsPageUp() {
    slidePage("SettingsPageBrenlow", 0.3f, kQuick, 0.2f);
}

void Menu_TesselState::settingsPageDown() {
    slidePage("SettingsPageBrenlow", -0.8f);
}

void Menu_TesselState::levelSelectionUp() {
    slidePage("SelectLevelPage", 0.3f, kQuick, 0.4f);
}

void Menu_TesselState::levelSelectionDown() {
    slidePage("SelectLevelPage", -0.8f);
}

void Menu_TesselState::upgradePageUp() {
    morecoinposs = screenWidth();
    slide("upgradePage", {.y = 0.3f, .time = 0.6f, .delay = 0.2f});
}

void Menu_TesselState::upgradePageDown() {
    slidePage("upgradePage", -0.8f, kQuick, 0.2f);
}

void Menu_TesselState::storePageUp() {
    morecoinposs = screenWidth();
    slidePage("StorePage", 0.3f, kQuick, 0.2f);
}

void Menu_TesselState::storePageDown() {
    slidePage("StorePage", -0.8f);
}

void Menu_TesselState::DailychallangeUp() {
    morecoinposs = kCoinsHidden;
    scaleTo(named("DialyChallengepopup"),
            {.x = 0.55f, .y = 0.6f, .time = 0.4f, .delay = 0.05f, .ease = Ease::spring});
    slide({{"DialychallengePlaylvlBtn", {.y = 0.3428846f}}, {"dailypopupclose", {.y = 0.7537314f}}},
          {.time = 0.5f, .delay = 0.05f});
}

void Menu_TesselState::DailychallangeDown() {
    morecoinposs = screenWidth();
    scaleTo(named("DialyChallengepopup"),
            {.x = 0, .y = 0, .time = 0.4f, .delay = 0.01f, .ease = Ease::easeInBack});
    slidePage("DialychallengePlaylvlBtn", -0.3083245f, kLingering, 0.01f);
    slidePage("dailypopupclose", -0.2450356f, kLingering, 0.01f);
}

void Menu_TesselState::userlvlUp() {
    InUserlvlActive = true;
    morecoinposs = kCoinsHidden;
    Slidercontrol->setActive(true);
    slide("UserlvlPage", {.x = 0, .time = 0.6f, .delay = 0.05f});
}

void Menu_TesselState::userlvlDown() {
    InUserlvlActive = false;
    if (Object* error = findNamed("DataErrorText")) error->get<ScreenText>().text.clear();
    Slidercontrol->setActive(false);
    slide("UserlvlPage", {.x = -2.2f, .time = 1.2f, .delay = 0.05f, .ease = kLingering});
}

void Menu_TesselState::DownloadlvlUp() {
    downloadlvlactive = true;
    DownloadlvlbtnState::lvlnametext = 2.9f;
    kDownloads.open(-5.815f);
}

void Menu_TesselState::DownloadlvlDown() {
    downloadlvlactive = false;
    DownloadlvlbtnState::lvlnametext = -1.6f;
    kDownloads.close(-1.083333f, -5.9f);
}

void Menu_TesselState::CreatelvlUp() {
    kCreated.open(-9.105f);
}

void Menu_TesselState::CreatelvlDown() {
    kCreated.close(-1.08f, -10.105f);
}

void Menu_TesselState::SelectthemeUp() {
    Inselectthemeactive = true;
    slidePage("SelectThemePage", 0.3f, kQuick, 0.1f);
}

void Menu_TesselState::SelectthemeDown() {
    Inselectthemeactive = false;
    slidePage("SelectThemePage", -1.4f, kLingering);
}

}  // namespace game
