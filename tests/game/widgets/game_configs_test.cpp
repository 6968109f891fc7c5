/*
 * Checks which advert networks GameConfigs turns to, and what sharing hands to the platform, by
 * reading the calls that the recording services write down. A test first says which networks have
 * something ready, then asks for an advert and compares the calls in their order. The list of
 * calls is shared and keeps growing until it is emptied, so a test clears it before the part it
 * wants to judge.
 */
#include "game/widgets/game_configs.h"

#include "engine/platform/recording_services.h"
#include "engine/platform/settings.h"
#include "engine/world/world.h"
#include "game/widgets/share_script.h"
#include "support/game_test.h"

namespace game {
namespace {

class Adverts : public GameTest {
protected:
    // The object is made in Empty and used after Menu has opened, so it has to outlast the scene
    // it was created in.
    Adverts() {
        play("load Empty");
        world().create("Glue").add<GameConfigs>();
        play("await Menu");
    }

    /// What the networks are asked while that script plays, leaving out disposals.
    std::string askedDuring(const std::string& script) {
        play(script);
        std::string asked;
        // Taking the list leaves an empty one behind, so the next use sees only its own calls.
        // Each call is cut to its first two words, the network and the action.
        for (const std::string& call : std::exchange(recordingServices().calls, {})) {
            const std::vector<std::string> words = split(call, ' ');
            if (words[1] != "dispose")
                asked += (asked.empty() ? "" : ", ") + words[0] + " " + words[1];
        }
        return asked;
    }
};

TEST_F(Adverts, EachPlacementTriesTheNetworksInItsOwnOrder) {
    struct Case {
        const char* placement;
        std::string ready;
        const char* asked;
    };
    RecordingServices& networks = recordingServices();
    // With "menu" and all ready, A is shown and loaded anew, while B still has its advert and is
    // not asked. The case of the name counts: "menu" and "Menu" reload A and B in opposite orders.
    for (const Case& each :
         {Case{"menu", "ABV", "A show, A load"}, Case{"menu", "BV", "B show, A load, B load"},
          Case{"pause", "AV", "video show, B load"},
          Case{"levelselection", "A", "A show, A load, B load"},
          Case{"busselection", "ABV", "video show"},
          Case{"Menu", "BV", "B show, B load, A load"}}) {
        networks.hasAdvertA = each.ready.find('A') != std::string::npos;
        networks.hasAdvertB = each.ready.find('B') != std::string::npos;
        networks.hasVideo = each.ready.find('V') != std::string::npos;
        GameConfigs::mee->RequestAd();
        // Drops what RequestAd itself asked for, so that only the calls caused by ShowAd are
        // compared.
        networks.calls.clear();
        GameConfigs::mee->ShowAd(each.placement);
        EXPECT_EQ(askedDuring("wait 0.5"), each.asked) << each.placement << " " << each.ready;
    }
}

TEST_F(Adverts, AnAdvertDisposesOfItselfWhenItIsClosed) {
    recordingServices().hasAdvertA = true;
    GameConfigs::mee->RequestAd();
    GameConfigs::mee->ShowAd("menu");
    recordingServices().closeAdvertA();
    play("expect service \"A dispose\"");
}

// Nothing is ready when the advert is asked for, so both networks are told to load. The wish stays
// open through the change to Empty and is met once a video turns up.
TEST_F(Adverts, AVideoWaitsForItsNetworkAcrossScenes) {
    recordingServices().calls.clear();
    GameConfigs::mee->ShowAd("menu");
    EXPECT_EQ(askedDuring("load Empty\nwait 1"), "A load, B load");
    recordingServices().hasVideo = true;
    EXPECT_EQ(askedDuring("wait 1"), "video show");
}

TEST_F(Adverts, SharingOffersTheStoreLink) {
    settings().set("game-title", "Title");
    settings().set("store-link", "link");
    world().create("Share").add<ShareScript>();
    play("wait 0.1");
    GameConfigs::Share();
    play("wait 0.1\nexpect service \"share Title: link\"");
}

// Over a paused game the note fades out on the ticks, and goes with its fade, not with the clock.
TEST_F(Adverts, TheClipboardNoteGoesWithItsFadeOverAPausedGame) {
    play("wait 0.1");
    setTimeScale(0);
    shareText("subject", "text", "", "notices/copied");
    // The note must still be there after one second and be gone by 2.2, all with the game's time
    // standing still.
    play("wait 1\nexpect exists \"Copied note\" 1");
    play("wait 1.2\nexpect exists \"Copied note\" 0");
    setTimeScale(1);
}

}  // namespace
}  // namespace game
