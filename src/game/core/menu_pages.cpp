/*
 * Moves the menu's pages in and out by tweens on named scene objects, and keeps the flags and the
 * coin button's place in step. An Up first hands its own Down to noteOpened(), which closes
 * another page that is still open; a Down strikes itself off through noteClosed(). Nothing here
 * waits for a tween: the statics change at once and the screen follows.
 */
#include "game/core/menu_pages.h"

#include "engine/gui/screen_picture.h"
#include "engine/gui/screen_text.h"
#include "engine/platform/screen.h"
#include "game/core/slides.h"

namespace game {
namespace {

constexpr Ease kQuick = Ease::easeOutExpo;
constexpr Ease kLingering = Ease::easeInExpo;

/// The latest order must win. Left alone, an earlier one with a longer delay would undo it, and an
/// order to go, come and go again would lose its last part as a repeat of the first.
void send(const char* page, const Motion& motion) {
    stopTweens(named(page));
    slide(page, motion);
}

void slidePage(const char* page, float y, Ease ease = kQuick, float delay = 0.05f) {
    send(page, {.y = y, .time = 0.8f, .delay = delay, .ease = ease});
}

// The popup changes size instead of place, so it has its own form of send(): the latest scale
// replaces one that is still running.
void scalePopup(const Tween& tween) {
    Object& popup = named("DialyChallengepopup");
    stopTweens(popup);
    scaleTo(popup, tween);
}

/// The buttons, and the lettering that hangs from them, travel for longer than the panel is there.
void fadePopupContents(float alpha) {
    // This calls slide() and not send(), which would stop the journey these two have just been
    // given. For the same reason callers must fade last, after their own sends.
    slide({{"DialychallengePlaylvlBtn"}, {"dailypopupclose"}},
          {.alpha = alpha, .time = 0.15f, .delay = 0.12f, .ease = Ease::linear});
}

/// A page that has a shade of its own and a list of levels.
struct ListPage {
    const char* shade;
    const char* page;
    const char* list;

    void open(float listY) const {
        send(shade, {.alpha = 0.5f, .time = 1.8f, .delay = 0.05f});
        slidePage(page, 0);
        // Time 0 puts the list in place without a slide, and the send stops one left over from a
        // close, while the page itself takes 0.8 s to arrive.
        send(list, {.y = listY, .time = 0});
    }
    void close(float pageY, float listY) const {
        send(shade, {.alpha = 0, .time = 0.5f, .delay = 0.01f});
        slidePage(page, pageY);
        slidePage(list, listY);
    }
};
constexpr ListPage kDownloads{"Downloadblurbg", "DownloadlvPage", "sliderHorizontal"};
constexpr ListPage kCreated{"Creteblurbg", "CreatePage1", "slidercreateHorizontal"};

}  // namespace

void Menu_TesselState::noteOpened(PageSlide down) {
    // The buttons of a page that is sliding away still act, and know nothing of its successor.
    if (closeOpenPage && closeOpenPage != down) closeOpenPage();
    // Must come after the call above, since the old page's Down clears this pointer. A page opened
    // twice in a row is not closed in between.
    closeOpenPage = down;
}

void Menu_TesselState::noteClosed(PageSlide down) {
    // A Down may run for a page that is not the open one; the entry of the page that is up must
    // then stay.
    if (closeOpenPage == down) closeOpenPage = nullptr;
}

void Menu_TesselState::MenuUp() {
    // Comes first in every Up, because the old page's Down writes shared statics too. Were
    // morecoinposs set before it, MenuDown() would hide the coins that upgradePageUp() has just
    // shown.
    noteOpened(MenuDown);
    InMenuActive = true;
    morecoinposs = screenWidth();
    named<ScreenPicture>("GetCoins").setEnabled(true);  // at once, with the coin button
    slidePage("MenuPage", 0);
}

void Menu_TesselState::MenuDown() {
    noteClosed(MenuDown);
    InMenuActive = false;
    // On a screen 1080 high this puts the button's top at 1080 / -10 = -108; the width as divisor
    // puts it within a pixel or so of 0.
    morecoinposs = kCoinsHidden;
    named<ScreenPicture>("GetCoins").setEnabled(false);
    slidePage("MenuPage", -1.0894f, kLingering);
}

void Menu_TesselState::OptionsUp() {
    noteOpened(OptionsDown);
    InOptionsActive = true;
    slidePage("SettingsPage", 0);
}

void Menu_TesselState::OptionsDown() {
    noteClosed(OptionsDown);
    InOptionsActive = false;
    slidePage("SettingsPage", -0.3972841f, kLingering);
}

void Menu_TesselState::settingsPageUp() {
    noteOpened(settingsPageDown);
    slidePage("SettingsPageBrenlow", 0.3f, kQuick, 0.2f);
}

void Menu_TesselState::settingsPageDown() {
    noteClosed(settingsPageDown);
    slidePage("SettingsPageBrenlow", -0.8f);
}

void Menu_TesselState::levelSelectionUp() {
    noteOpened(levelSelectionDown);
    slidePage("SelectLevelPage", 0.3f, kQuick, 0.4f);
}

void Menu_TesselState::levelSelectionDown() {
    noteClosed(levelSelectionDown);
    slidePage("SelectLevelPage", -0.8f);
}

void Menu_TesselState::upgradePageUp() {
    noteOpened(upgradePageDown);
    morecoinposs = screenWidth();
    send("upgradePage", {.y = 0.3f, .time = 0.6f, .delay = 0.2f});
}

void Menu_TesselState::upgradePageDown() {
    noteClosed(upgradePageDown);
    slidePage("upgradePage", -0.8f, kQuick, 0.2f);
    // These came down from above when the level was chosen.
    for (const char* piece : {"Bikedetails", "upgradePlay"}) slidePage(piece, 1.5f, kQuick, 0.15f);
    // These two are gone after 0.15 + 0.15 = 0.3 s, the pieces above after 0.95 s.
    for (const char* piece : {"Buy", "Cost"}) {
        send(piece, {.y = 1.5f, .time = 0.15f, .delay = 0.15f, .ease = kLingering});
    }
}

void Menu_TesselState::storePageUp() {
    noteOpened(storePageDown);
    morecoinposs = screenWidth();
    slidePage("StorePage", 0.3f, kQuick, 0.2f);
}

void Menu_TesselState::storePageDown() {
    noteClosed(storePageDown);
    slidePage("StorePage", -0.8f);
}

void Menu_TesselState::DailychallangeUp() {
    noteOpened(DailychallangeDown);
    morecoinposs = kCoinsHidden;
    scalePopup({.x = 0.55f, .y = 0.6f, .time = 0.4f, .delay = 0.05f, .ease = Ease::spring});
    send("DialychallengePlaylvlBtn", {.y = 0.3428846f, .time = 0.5f, .delay = 0.05f});
    send("dailypopupclose", {.y = 0.7537314f, .time = 0.5f, .delay = 0.05f});
    fadePopupContents(0.5f);
}

void Menu_TesselState::DailychallangeDown() {
    noteClosed(DailychallangeDown);
    morecoinposs = screenWidth();
    scalePopup({.x = 0, .y = 0, .time = 0.4f, .delay = 0.01f, .ease = Ease::easeInBack});
    slidePage("DialychallengePlaylvlBtn", -0.3083245f, kLingering, 0.01f);
    slidePage("dailypopupclose", -0.2450356f, kLingering, 0.01f);
    fadePopupContents(0);
}

void Menu_TesselState::userlvlUp() {
    noteOpened(userlvlDown);
    InUserlvlActive = true;
    morecoinposs = kCoinsHidden;
    Slidercontrol->setActive(true);
    // This page travels sideways, between x -2.2 and 0, where the others move in y.
    send("UserlvlPage", {.x = 0, .time = 0.6f, .delay = 0.05f});
}

void Menu_TesselState::userlvlDown() {
    noteClosed(userlvlDown);
    InUserlvlActive = false;
    // Cleared so that an old error does not greet the next opening; a scene without the text is no
    // failure here.
    if (Object* error = findNamed("DataErrorText")) error->get<ScreenText>().text.clear();
    Slidercontrol->setActive(false);
    send("UserlvlPage", {.x = -2.2f, .time = 1.2f, .delay = 0.05f, .ease = kLingering});
}

void Menu_TesselState::DownloadlvlUp() {
    noteOpened(DownloadlvlDown);
    downloadlvlactive = true;
    // On a screen 1920 wide the field's x becomes 1920 / 2.9, about 662; the -1.6 on closing gives
    // -1200.
    DownloadlvlbtnState::lvlnametext = 2.9f;
    kDownloads.open(-5.815f);
}

void Menu_TesselState::DownloadlvlDown() {
    noteClosed(DownloadlvlDown);
    downloadlvlactive = false;
    DownloadlvlbtnState::lvlnametext = -1.6f;
    kDownloads.close(-1.083333f, -5.9f);
}

void Menu_TesselState::CreatelvlUp() {
    noteOpened(CreatelvlDown);
    kCreated.open(-9.105f);
}

void Menu_TesselState::CreatelvlDown() {
    noteClosed(CreatelvlDown);
    kCreated.close(-1.08f, -10.105f);
}

void Menu_TesselState::SelectthemeUp() {
    noteOpened(SelectthemeDown);
    Inselectthemeactive = true;
    slidePage("SelectThemePage", 0.3f, kQuick, 0.1f);
}

void Menu_TesselState::SelectthemeDown() {
    noteClosed(SelectthemeDown);
    Inselectthemeactive = false;
    // The flag above is already false while the page is still on its way out.
    slidePage("SelectThemePage", -1.4f, kLingering);
}

}  // namespace game
