#pragma once

#include "engine/gui/screen_text.h"
#include "engine/gui/style.h"
#include "game/core/menu_pages.h"
#include "game/core/screen_size.h"

namespace game {

/// The page menu's controller. It sizes the pictures below it, opens the first page, says whether
/// the daily challenge may be played and draws the coin button.
class Menu_Tessel : public FixItFit, public Menu_TesselState {
public:
    static inline Ref<Menu_Tessel> mee;

    GuiStyle moreCoins;

    /// Notes that the daily challenge was won just now. Works in any scene.
    static void StoreTheTimings();

    void describe(Schema& schema) override;
    void onStart() override;
    void onInterface() override;

private:
    void resolutionIndependent() { FixItFit::onStart(); }
    void openFirstPage();
    void validateDailyChallange();
    void calculateRemainingTime();

    Ref<ScreenText> dailyTimerText;
};

}  // namespace game
