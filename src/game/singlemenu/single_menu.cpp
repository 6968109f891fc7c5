#include "game/singlemenu/single_menu.h"

#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "game/core/menu_state.h"
#include "game/core/screen_size.h"
#include "game/menu/menu.h"
#include "game/userlevels/level_parser.h"
#include "game/userlevels/level_strips.h"

namespace game {

using namespace single;

namespace {

constexpr std::array kGroupFields{
    "Menugroup",     "Userlvlgroup",  "Createlvlgroup", "Createlvl2group", "downloadlvlgroup",
    "newlvlgroup1",  "newlvlgroup2",  "newlvlgroup3",   "newlvlgroup4",    "Levelsgroup",
    "Levelsdrag",    "Upgradegroup",  "bikeupgrade",    "helmetupgrade",   "packupgrade",
    "paintsupgrade", "jacketupgrade", "Settingsgroup",  "Freecoinsgroup"};

class Menu1 : public SingleMenu {
    void onStart() override {
        startUp();
        MenuState::islevelcomplete = false;
    }
};

/// The first version. It starts up as it is created, and leaves MenuState::islevelcomplete alone.
class Menu_old : public SingleMenu {
    void onCreate() override { startUp(); }
};

}  // namespace

ENGINE_COMPONENT(Menu1);
ENGINE_COMPONENT(Menu_old);

void SingleMenu::describe(Schema& schema) {
    static_assert(kGroupFields.size() == kGroups);
    for (size_t i = 0; i < kGroups; ++i) schema.field(kGroupFields[i], groups_[i]);
    schema.field("username_style", username_style);
    schema.method("Resetbutton", [] { Shop::Resetbutton(); });
    schema.method("downlvl", [this] { downlvl(); });
    schema.method("creatlvl", [this] { creatlvl(); });
    schema.method("newLevelForm", [this] {
        SlidercreatelvlControlHorizontal::mee->setCreatedItems();
        Createlvlup();
    });
}

void SingleMenu::startUp() {
    enterMenu(object());
    views_.attach(object());
    LevelNametext = kCodePrompt;
    username_style.fontSize = screenWidth() / 40;
    Guicale();

    slide("Alpha", {.alpha = 0, .time = 0.5f, .delay = 0.25f, .ease = Ease::easeOutQuad});
    stretchOverScreen(named<ScreenPicture>("Alpha"));
    Checkgameenums();
    shop_.open();
    slide("sliderVertical", {.x = 100, .time = 0});
    slide({{dailychallengebtn}, {"Dailylvl"}}, {.alpha = hasDailyLevel() ? 1 : 0.2f, .time = 0});
    if (!hasDailyLevel()) logDebug("no dialy challenge..");
    // CREATE LEVEL on a result screen leads to the form. Called later, as the list of own levels
    // that its BACK shows may be made after this menu.
    if (std::exchange(MenuState::Iscreatenew, false)) return callLater("newLevelForm", 0);
    Userlvlsup();
}

void SingleMenu::Guicale() const {
    for (const Ref<Object>& group : groups_) fitChildren(*group);
}

void SingleMenu::onFrame() {
    if (isFormComplete()) slide(createstartbtn, {.alpha = 0.5f});
    PressHandler::onFrame();
    named<ScreenPicture>("Get coins").setEnabled(canOpenStore());
    views_.glide();
}

void SingleMenu::onInterface() {
    drawCodeField();
    drawNameField();
}

void SingleMenu::onDestroy() {
    // The countdown's text outlives the scene, and would stay in view over the next one.
    if (!LevelParser::displaytimer) return;
    park({{LevelParser::displaytimer, {.y = -0.5f}}}, {.time = 0});
}

void SingleMenu::clickcontrol(const Vec2& point) {
    // A leaving screen is in reach for another second, and its buttons would bring in a second
    // screen over the one that is coming. So only the latest screen is asked.
    if (isstore) return press(point, storeButtons());
    if (carousel_) shop_.clickcontrol(point);
    press(point, (this->*Storecheck.buttons)());
    press(point, {{Previousbtn, [this] { turnPage(-1); }}, {Nextbtn, [this] { turnPage(1); }}});
    if (canOpenStore() && isOver(Coinsbtn, point)) Storecheckfunc();
}

void SingleMenu::change(Step up) {
    (this->*Storecheck.down)();
    (this->*up)();
}

std::function<void()> SingleMenu::changeTo(Step up) {
    return [this, up] { change(up); };
}

}  // namespace game
