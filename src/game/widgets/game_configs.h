#pragma once

#include "engine/platform/adverts.h"
#include "game/core/game.h"

namespace game {

/// Starts the advertising networks and shows their adverts by placement. It outlives scenes, and
/// loads "Menu" a second after it starts, whatever scene holds it.
class GameConfigs : public Component {
public:
    static inline Ref<GameConfigs> mee;

    /// From the first network that has an advert, in the placement's own order.
    void ShowAd(std::string_view placement);
    static void ShowMoreGames();
    /// Needs a ShareScript that has started.
    static void Share();

    static void LoadMenu();
    void RequestAd();
    static void RequestInterstitialB();
    void LoadInterstitialA();
    void ShowInterstitialA();
    static void ShowInterstitialB();
    /// Waits for as long as it takes the video network to be ready.
    void ShowVideoAd();

    void describe(Schema& schema) override;
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    enum class Network { A, B, Video };

    bool isReady(Network network) const;
    void show(Network network);
    Routine ShowAdWhenReady();

    std::unique_ptr<Advert> interstitialAd;
    bool isLoaded = false;  // and not shown since
    std::string placementId = "video";
};

/// A 3D button that opens the developer's page in the store.
class Moregamesbtn : public Component {
public:
    void onPointerDown() override { GameConfigs::ShowMoreGames(); }
};

}  // namespace game
