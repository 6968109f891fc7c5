#pragma once

#include <array>

#include "engine/gui/style.h"
#include "game/core/buttons.h"
#include "game/menu/shop.h"
#include "game/singlemenu/camera_views.h"
#include "game/singlemenu/pieces.h"

namespace game {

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

    struct Screen {
        Step up = nullptr;
        Step down = nullptr;
        Buttons (SingleMenu::*buttons)() = nullptr;
    };

    /// One kind of item in the upgrade store.
    struct Carousel {
        single::Name tab;
        single::Name strip;
        const char* face;  // the tab's picture
        CameraViews::View view;
        bool SingleMenu::*isUp;
        Step up;
    };
    enum Kind { Bikes, Helmets, Jerseys, Packs, Trousers };
    static const std::array<Carousel, 5> kCarousels;  // by Kind

    // single_menu.cpp
    void Guicale() const;
    /// Sends the screen in view away, and brings in another.
    void change(Step up);
    /// The action of a button that only changes the screen.
    std::function<void()> changeTo(Step up);

    // main_screen.cpp
    Buttons mainButtons();
    Buttons settingsButtons();
    void Menuup();
    void Menudown();
    void Settingsup();
    void Settingsdown();
    static bool hasDailyLevel();
    static void pressDaily();
    static void validateDailyChallange();
    static void showWait();

    // hub.cpp
    Buttons hubButtons();
    Buttons createdListButtons();
    Buttons downloadButtons();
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
    static void chooseTheme(int theme);
    static void chooseDistance(int length);
    static void Theme1() { chooseTheme(0); }
    static void Theme2() { chooseTheme(1); }
    static void Theme3() { chooseTheme(2); }
    static void Theme4() { chooseTheme(3); }
    static void Theme5() { chooseTheme(4); }
    static void distence1() { chooseDistance(1); }
    static void distence2() { chooseDistance(2); }
    static void distence3() { chooseDistance(3); }

    // level_select.cpp
    Buttons levelButtons();
    void Levelsup();
    void Levelsdown();
    void turnPage(int step);
    /// Dims the arrow that leads past either end of the strip in view.
    void lightPageArrows() const;

    // upgrade_store.cpp
    Buttons upgradeButtons();
    void Upgradeup();
    void Upgradedown();
    void raise(Kind kind);
    void lower(Kind kind);
    void Bikesup();
    void Bikesdown();
    void Helmetup() { raise(Helmets); }
    void Helmetdown() { lower(Helmets); }
    void Jerseyup() { raise(Jerseys); }
    void Jerseydown() { lower(Jerseys); }
    void Packup() { raise(Packs); }
    void Packdown() { lower(Packs); }
    void Paintup() { raise(Trousers); }
    void Paintdown() { lower(Trousers); }
    void leaveUpgradeStore();
    static void Upgradebuttonsdown();
    static void Upgradetitledown();

    // coin_store.cpp
    Buttons storeButtons();
    bool canOpenStore() const { return !isstore && !enterusrlvlpage; }
    void Storecheckfunc();
    static void Storeup();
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

    /// The screen in view, or the one that the coin store has taken the place of.
    Screen Storecheck;
    bool isstore = false;
    /// While the upgrade store is that screen: the carousel whose tab is chosen.
    const Carousel* carousel_ = nullptr;

    // Which strip is up for the arrows to page, and its page, from 0.
    bool islevels = false;
    bool isbike = false;
    bool ishelmet = false;
    bool isjersey = false;
    bool ispack = false;
    bool ispaint = false;
    int levelcount = 0;

    bool cratelvl = false;  // the form takes choices
    // A text field's left edge is at the screen's width divided by its number.
    float lvlnametext = kFieldHidden;
    float createlvlnametext = kFieldHidden;
};

}  // namespace game
