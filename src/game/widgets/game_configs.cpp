/*
 * Shows full-screen adverts from three networks and keeps the next ones loading. ShowAd turns a
 * placement into an order of networks, shows the first that is ready and queues the reloads that
 * go with it. Reloads and start-up steps run through callLater under the names registered in
 * describe, so a name has to be the same in both places. Network A's advert is an object owned
 * here and replaced at each load, while the other two networks are reached through services().
 */
#include "game/widgets/game_configs.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/content/scenes.h"
#include "engine/platform/services.h"
#include "engine/platform/settings.h"
#include "engine/platform/store.h"
#include "game/widgets/share_script.h"

namespace game {
namespace {

constexpr const char* kReloadA = "LoadInterstitialA";
constexpr const char* kReloadB = "RequestInterstitialB";
constexpr float kReloadDelay = 0.3f;

}  // namespace

ENGINE_COMPONENT(GameConfigs);
ENGINE_COMPONENT(Moregamesbtn);

void GameConfigs::describe(Schema& schema) {
    schema.method("LoadMenu", LoadMenu);
    schema.method("RequestAd", [this] { RequestAd(); });
    schema.method(kReloadA, [this] { LoadInterstitialA(); });
    schema.method(kReloadB, RequestInterstitialB);
}

void GameConfigs::onCreate() {
    mee = this;
    // LoadMenu changes the scene a second after the start, and onDestroy would drop the loaded
    // advert if this object went with the old scene.
    object().keepAcrossScenes();
    if (!services().networkA().isInitialised()) services().networkA().initialise();
    services().networkB().initialise(setting("advert-key"));
}

void GameConfigs::onStart() {
    callLater("RequestAd", 0.2f);
    callLater("LoadMenu", 1);
    // Written only when the key is absent, so a value stored earlier survives later starts.
    if (!store().has("isFirstTime")) store().setInt("isFirstTime", 1);
    services().networkB().checkIntegration();
}

void GameConfigs::onDestroy() {
    interstitialAd.reset();
}

void GameConfigs::LoadMenu() {
    loadScene("Menu");
}

void GameConfigs::ShowMoreGames() {
    services().openPage(setting("developer-link"));
}

void GameConfigs::Share() {
    ShareScript::instance->OnAndroidTextSharingClick();
}

void GameConfigs::ShowAd(std::string_view placement) {
    struct Choice {
        Network network;
        std::vector<const char*> reloads;
    };
    using Order = std::array<Choice, 3>;
    using enum Network;
    static const Order menu{
        {{A, {kReloadA}}, {B, {kReloadA, kReloadB}}, {Video, {kReloadA, kReloadB}}}};
    static const Order selection{{{B, {kReloadB}}, {Video, {kReloadB}}, {A, {kReloadA, kReloadB}}}};
    static const Order videoFirst{{{Video, {}}, {A, {kReloadA}}, {B, {kReloadB, kReloadA}}}};
    static const Order usual{
        {{A, {kReloadA}}, {B, {kReloadB, kReloadA}}, {Video, {kReloadB, kReloadA}}}};

    // Stays in force for a placement that matches none of the names below, an empty one included.
    const Order* order = &usual;
    if (placement == "menu") order = &menu;
    if (placement == "levelselection" || placement == "pause") order = &selection;
    if (placement == "busselection") order = &videoFirst;

    // The last choice is taken whether it is ready or not.
    const Choice& choice =
        *std::find_if(order->begin(), order->end() - 1,
                      [this](const Choice& each) { return isReady(each.network); });
    // For "pause" with B unready and Video ready, the search stops at Video, which is shown, and B
    // is asked to load 0.3 seconds later. With neither ready it ends on A, and both A and B
    // reload.
    show(choice.network);
    for (const char* reload : choice.reloads) callLater(reload, kReloadDelay);
}

bool GameConfigs::isReady(Network network) const {
    if (network == Network::A) return interstitialAd && interstitialAd->isValid();
    if (network == Network::B) return services().networkB().isReady();
    return services().videoNetwork().isReady(placementId);
}

void GameConfigs::show(Network network) {
    switch (network) {
        case Network::A: return ShowInterstitialA();
        case Network::B: return ShowInterstitialB();
        case Network::Video: return ShowVideoAd();
    }
}

void GameConfigs::RequestAd() {
    RequestInterstitialB();
    LoadInterstitialA();
}

void GameConfigs::RequestInterstitialB() {
    services().networkB().load();
}

void GameConfigs::LoadInterstitialA() {
    AdvertCallbacks callbacks;
    callbacks.loaded = [this] { isLoaded = true; };
    callbacks.failed = [](const std::string& error) {
        logDebug("no advert from network A: {}", error);
    };
    callbacks.closed = [this] { interstitialAd.reset(); };
    // Cleared before the new advert takes the old one's place, so that ShowInterstitialA does
    // nothing until the loaded callback sets it again.
    isLoaded = false;
    interstitialAd = services().networkA().createAdvert(setting("advert-placement"), callbacks);
    interstitialAd->load();
}

void GameConfigs::ShowInterstitialA() {
    if (!isLoaded || !interstitialAd) return;
    isLoaded = false;
    interstitialAd->show();
}

void GameConfigs::ShowInterstitialB() {
    services().networkB().show();
}

void GameConfigs::ShowVideoAd() {
    startRoutine(ShowAdWhenReady());
}

// The orders that end with Video can choose it while it is unready, and the wait then happens
// here: readiness is asked four times a second, without a limit, and the advert appears once the
// answer is true.
Routine GameConfigs::ShowAdWhenReady() {
    while (!isReady(Network::Video)) co_await seconds(0.25f);
    services().videoNetwork().show(placementId);
}

}  // namespace game
