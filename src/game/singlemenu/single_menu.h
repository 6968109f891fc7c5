#pragma once

#include "engine/gui/style.h"
#include "game/core/buttons.h"
#include "game/menu/shop.h"
#include "game/singlemenu/camera_views.h"
#include "game/singlemenu/pieces.h"

namespace game {
namespace single {
struct Carousel;
}

/// A whole menu in one component, which sits on the camera. Every screen has a routine that slides
/// it in ("up") and one that parks it out of reach ("down"). Menu1 and Menu_old are its two forms.
class SingleMenu : public PressHandler {
public:
    /// The hub was entered from the main screen. The coin store stays shut until that is back.
    static inline bool enterusrlvlpage = false;

    std::string LevelNametext;        // the typed level code
    std::string CreateLevelNametext;  // the typed creator's name
    GuiStyle username_style;

    static int FindDifference(int nr1, int nr2) { return std::abs(nr1 - nr2); }

    void clickcontrol(const Vec2& point) override;

    void describe(Schema& schema) override;
    void onFrame() override;
    void onInterface() override;
    void onDestroy() override;

protected:
    void startUp();

private:
    using Step = void (SingleMenu::*)();

    // single_menu.cpp
    void Guicale() const;
    void change(Step down, Step up);
    /// The action of a button that only changes the screen.
    std::function<void()> changeTo(Step up);

    // main_screen.cpp
    Buttons mainButtons();
    void Menuup();
    void Menudown();
    void Settingsup();
    void Settingsdown();
    static bool hasDailyLevel();
    static void pressDaily();
    static void validateDailyChallange();

    // hub.cpp
    Buttons hubButtons();
    void Userlvlsup();
    void Userlvlsdown();
    void createlvl2up();
    void createlvl2down();
    void Downloadlvlup();
    void Downloadlvldown();
    void downlvl() { lvlnametext = 2.42f; }
    void drawCodeField();

    // create_form.cpp
    Buttons formButtons();
    void Createlvlup();
    void Createlvldown();
    void creatlvl() { createlvlnametext = 2.3f; }
    void drawNameField();
    bool isFormComplete() const;
    void askAboutTutorial();

    // level_select.cpp
    Buttons levelButtons();
    void Levelsup();
    void Levelsdown();
    void turnPage(int step);

    // upgrade_store.cpp
    Buttons upgradeButtons();
    void Upgradeup();
    void Upgradedown();
    void Bikesup();
    void Helmetup();
    void Jerseyup();
    void Packup();
    void Paintup();
    void raise(const single::Carousel& carousel);
    void leaveUpgradeStore();
    static void Upgradebuttonsdown();
    static void Upgradetitledown();

    // coin_store.cpp
    Buttons storeButtons();
    bool canOpenStore() const { return !isstore && !enterusrlvlpage; }
    void Storecheckfunc();
    void Storeup();
    void Storedown();
    static void Freecoinsup();
    static void Freecoinsdown();
    static void Storebuttonsdown() { Freecoinsdown(); }

    static constexpr const char* kCodePrompt = "Enter Level Code";
    static constexpr size_t kGroups = 19;
    static constexpr float kFieldHidden = -2.7f;

    std::array<Ref<Object>, kGroups> groups_;  // their children are the pictures to be sized
    Shop shop_{{.level = 0.3f, .item = 0.3f}};
    CameraViews views_;
    bool changing_ = false;

    /// The screen in view, or the one that the coin store has taken the place of.
    struct Shown {
        Step up = nullptr;
        Step down = nullptr;
    } Storecheck;
    bool isstore = false;

    /// What the arrows page: the levels, a carousel or nothing.
    struct Strip {
        const char* name = nullptr;
        int pages = 0;
        float turnTime = 0;  // seconds
    } strip_;
    int levelcount = 0;                       // its page, from 0
    Step carouselUp_ = &SingleMenu::Bikesup;  // the one that the upgrade store opens on

    bool cratelvl = false;  // the form takes choices
    // A text field's left edge is at the screen's width divided by its number.
    float lvlnametext = kFieldHidden;
    float createlvlnametext = kFieldHidden;
};

}  // namespace game
