#pragma once

#include "game/core/game.h"

// Statics of the page menu that lower folders touch. Class X inherits XState.
namespace game {

/// The pages' flags and slides. "Up" brings a page in and "Down" takes it away; each needs the
/// page menu's scene.
struct Menu_TesselState {
    // Whether a page is up, for the controls that ask.
    static inline bool InMenuActive = false;
    static inline bool InOptionsActive = false;
    static inline bool InUserlvlActive = false;
    static inline bool Inselectthemeactive = false;
    static inline bool downloadlvlactive = false;

    static constexpr int kCoinsHidden = -10;
    /// The coin button's top is the screen's height divided by this.
    static inline int morecoinposs = 0;
    static inline std::string coinsformenu;  // its text
    static inline bool canPlayChallenge = false;
    /// The top list's scroller, active only while its page is up.
    static inline Ref<Object> Slidercontrol;

    static void MenuUp();
    static void MenuDown();
    static void OptionsUp();
    static void OptionsDown();
    static void settingsPageUp();
    static void settingsPageDown();
    static void levelSelectionUp();
    static void levelSelectionDown();
    static void upgradePageUp();
    static void upgradePageDown();
    static void storePageUp();
    static void storePageDown();
    static void DailychallangeUp();
    static void DailychallangeDown();

    static void userlvlUp();
    static void userlvlDown();
    static void DownloadlvlUp();
    static void DownloadlvlDown();
    static void CreatelvlUp();
    static void CreatelvlDown();
    static void SelectthemeUp();
    static void SelectthemeDown();

protected:
    using PageSlide = void (*)();

    /// The "Down" of the page that is up. The next "Up" runs it, so pages never pile up.
    static inline PageSlide closeOpenPage = nullptr;

private:
    static void noteOpened(PageSlide down);
    static void noteClosed(PageSlide down);
};

struct DownloadlvlbtnState {
    /// The level-code field's x is the screen's width divided by this; negative hides it.
    static inline float lvlnametext = -2.6f;
};

struct DorrikJsonListParserState {
    static inline std::string dailyChallengelevelName;  // empty until the server has answered
};

}  // namespace game
