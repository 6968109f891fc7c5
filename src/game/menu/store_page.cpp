// The coin store.
#include <algorithm>
#include <array>

#include "engine/platform/store.h"
#include "game/core/buttons.h"
#include "game/core/game_enum.h"
#include "game/core/menu_pages.h"
#include "game/core/slides.h"
#include "game/menu/shop.h"

namespace game {
namespace {

/// Coins of offers that are taken but not yet paid. It is stored along with the offer's flag, so
/// neither leaving the scene nor a crash loses them.
constexpr const char* kCoinsOwed = "CoinsOwed";

struct Offer {
    const char* button;
    const char* badge;
    const char* flag;
    const char* payment;
    int coins;
};
constexpr Offer kLike{"freeCoinsLike", "Buylike", gameEnum::Likeus, "Getcoins", 1000};
constexpr Offer kShare{"freeCoinsShare", "Buyshare", gameEnum::Share, "Getcoins", kLike.coins};
constexpr Offer kDownload{"freeCoinsDownload", "Buydownload", gameEnum::Download,
                          "Getdownloadcoins", 2500};
constexpr std::array kOffers{kLike, kShare, kDownload};

/// None are owed below none: a stored debt is refused, and could not be negated.
int coinsOwed() {
    return std::max(store().getInt(kCoinsOwed), 0);
}

void payOwed(int coins = coinsOwed()) {
    if (coins == 0) return;
    store().addInt(kCoinsOwed, -coins);
    store().addInt(gameEnum::Earnedcash, coins);
}

/// Three offers of free coins, each good once.
class StorePage : public PressHandler {
public:
    void describe(Schema& schema) override {
        schema.method(kLike.payment, [] { pay(kLike); });
        schema.method(kDownload.payment, [] { pay(kDownload); });
    }
    void onStart() override {
        Checkgameenums();
        payOwed();
        Shop::Checkearnedcash();
        checkLocks();
    }
    void onDestroy() override { payOwed(); }

    void clickcontrol(const Vec2& point) override {
        for (const Offer& offer : kOffers) {
            if (isOver(offer.button, point) && store().getText(offer.flag) == "false") take(offer);
        }
    }

private:
    void take(const Offer& offer) {
        store().setText(offer.flag, "true");
        store().addInt(kCoinsOwed, offer.coins);
        callLater(offer.payment, 2);
        playUiSound("purchase");
        checkLocks();
    }

    static void pay(const Offer& offer) {
        payOwed(offer.coins);
        Shop::Checkearnedcash();
        playUiSound("coins");
    }

    static void checkLocks() {
        for (const Offer& offer : kOffers) {
            if (store().getText(offer.flag) != "true") continue;
            named<ScreenPicture>(offer.badge).setEnabled(false);
        }
    }
};

/// The page around the offers.
class storePageNew : public PressHandler {
public:
    void onStart() override { dimTab(); }
    void clickcontrol(const Vec2& point) override { BtnClicks(point); }

    static void BtnClicks(const Vec2& point) {
        press(point, {{"backStorePage", goBack}, {"buyCoinsFreeBtn", showOffers}});
    }

private:
    static void goBack() {
        Menu_TesselState::MenuUp();
        Menu_TesselState::storePageDown();
    }
    static void dimTab() {
        slide("buyCoinsFreeBtn", {.alpha = 0.2f, .time = 0.5f, .ease = Ease::easeInExpo});
    }
    static void showOffers() {
        dimTab();
        moveTo(named("FreeCoinsNew"), {.y = 0.37f, .time = 0.8f, .local = true});
    }
};

}  // namespace

ENGINE_COMPONENT(StorePage);
ENGINE_COMPONENT(storePageNew);

}  // namespace game
