/*
 * Starts the menu scene: it resets the page flags, fills the coin and daily texts and picks the
 * page that slides in first. The choice rests on two MenuState flags, which are cleared as they
 * are used, and the later steps run as delayed calls to methods registered by name. After the
 * start, the only work done per frame is the coin button, whose height follows morecoinposs.
 */
#include "game/menu/menu_tessel.h"

#include "engine/gui/gui.h"
#include "engine/platform/screen.h"
#include "engine/platform/store.h"
#include "game/core/buttons.h"
#include "game/core/daily_rule.h"
#include "game/core/game_enum.h"
#include "game/core/menu_state.h"
#include "game/core/slides.h"
#include "game/editor/createlvlbtns.h"
#include "game/userlevels/level_strips.h"

namespace game {
namespace {

void liftCurtain() {
    slide("userblack", {.alpha = 0, .time = 0.8f, .delay = 0.2f});
}

}  // namespace

ENGINE_COMPONENT(Menu_Tessel);

void Menu_Tessel::describe(Schema& schema) {
    schema.field("moreCoins", moreCoins);
    // openFirstPage reaches these through callLater by their names, so a name changed here must
    // change there too.
    schema.method("Late", [] {
        userlvlDown();
        MenuUp();
        liftCurtain();
    });
    schema.method("Late1", [] {
        userlvlDown();
        liftCurtain();
    });
    schema.method("Userlvlout", userlvlDown);
    // Late enough that the form's own start, which hides its name field, has run.
    schema.method("NewLevelForm", [] {
        SlidercreatelvlControlHorizontal::mee->setCreatedItems();  // for its BACK
        createlvlbtns::openForm();
    });
}

void Menu_Tessel::onStart() {
    mee = this;
    Slidercontrol = findNamed("sliderVertical");
    closeOpenPage = nullptr;
    morecoinposs = kCoinsHidden;
    // This flag is static, so without the reset it would keep its value from the last time the
    // menu was open.
    InUserlvlActive = true;
    Inselectthemeactive = false;
    downloadlvlactive = false;

    moreCoins.fontSize = screenWidth() / 45;
    resolutionIndependent();
    coinsformenu = std::to_string(store().getInt(gameEnum::Earnedcash));
    slide("startblack", {.alpha = 0, .time = 1.2f, .delay = 0.1f, .ease = Ease::easeInExpo});

    dailyTimerText = named<ScreenText>("DailyChallangeTimer");
    dailyTimerText->fontSize = screenWidth() / 60;
    validateDailyChallange();
    openFirstPage();
}

void Menu_Tessel::openFirstPage() {
    // CREATE LEVEL on a result screen.
    if (std::exchange(MenuState::Iscreatenew, false)) {
        // The flag must go down on this path too, or the next start of the menu would open level
        // selection for a level finished long before.
        MenuState::islevelcomplete = false;
        callLater("Userlvlout", 0.1f);
        callLater("NewLevelForm", 0.1f);
        return liftCurtain();
    }
    // With neither flag set, the main page comes up after 0.6 s. Late lifts the curtain itself,
    // while the other two paths lift it at once.
    if (!MenuState::islevelcomplete) return callLater("Late", 0.6f);
    MenuState::islevelcomplete = false;
    levelSelectionUp();
    callLater("Userlvlout", 0.1f);
    // Late1 is Late without MenuUp, because level selection is already up.
    callLater("Late1", 0.6f);
    liftCurtain();
}

void Menu_Tessel::onInterface() {
    // Drawn above the screen, it would peek in on one wider than 1.8 to 1.
    if (morecoinposs == kCoinsHidden) return;
    const auto width = float(screenWidth());
    // morecoinposs divides the height, so a larger value means a smaller y. At 1920 pixels wide
    // the button starts at about x 1352 and measures about 549 by 107.
    const Rect area{width / 1.42f, screenHeight() / morecoinposs, width / 3.5f, width / 18};
    // The button call stands first in the condition, so it is drawn even while the main page is
    // not active; only the press is then ignored.
    if (gui().button(area, coinsformenu, moreCoins) && InMenuActive) {
        playClick();
        MenuDown();
        storePageUp();
    }
}

void Menu_Tessel::validateDailyChallange() {
    // The main page's daily button does nothing while this is false. It is worked out only at the
    // start, so a wait that ends while the menu is open does not change it.
    canPlayChallenge = daily::isOpen();
    if (!canPlayChallenge) return calculateRemainingTime();
    dailyTimerText->text = "Proceed";
}

void Menu_Tessel::calculateRemainingTime() {
    // For a shorter wait, the scene's own text stays.
    const int remainingTime = daily::hoursLeft();
    if (remainingTime >= 2)
        dailyTimerText->text = "Wait " + std::to_string(remainingTime) + " Hr's";
}

void Menu_Tessel::StoreTheTimings() {
    daily::mark();
}

}  // namespace game
