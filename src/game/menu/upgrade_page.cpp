/*
 * Switches the upgrade page between five shelves of items, raising one and lowering and dimming
 * the others. A tab picks the shelf, and the paging buttons turn its strip sideways. Both end in a
 * move of the same PagedStrip, which remembers page and height, so neither action loses what the
 * other has set. Objects come from the scene through the field names in the table at the end.
 */
#include "game/core/buttons.h"
#include "game/core/menu_pages.h"
#include "game/core/slides.h"
#include "game/menu/menu.h"
#include "game/menu/paged_strip.h"
#include "game/menu/shop.h"

namespace game {
namespace {

// Both the limit of the strips and the count given to the arrows come from here, so they cannot
// disagree.
constexpr int kPagesOfAShelf = 3;

/// One kind of item. The first four members are names: three of scene fields, and the ending of
/// its paging buttons.
struct Shelf {
    const char* tabField;
    const char* stripField;
    const char* groupField;
    const char* pager;

    // The rows of shelves_ give only the four names. The scene fills the references through
    // describe, and each strip starts on page 1.
    Ref<ScreenPicture> tab{};
    PagedStrip strip{kPagesOfAShelf};
    Ref<Object> group{};
};

/// The upgrade page's tabs, paging, back and play buttons. Items and buying are the Shop's.
class UpgradePageNew : public PressHandler {
public:
    void describe(Schema& schema) override {
        for (Shelf& shelf : shelves_) {
            schema.field(shelf.tabField, shelf.tab);
            schema.field(shelf.stripField, shelf.strip.object);
            schema.field(shelf.groupField, shelf.group);
        }
        // Registered because choose calls it by this name after a delay.
        schema.method("Resetbutton", Shop::Resetbutton);
    }
    void onStart() override {
        raise(bikes());
        for (const Shelf& shelf : shelves_) lightArrows(shelf);
    }
    void clickcontrol(const Vec2& point) override { BtnClicks(point); }

    void BtnClicks(const Vec2& point) {
        press(point, {{"backUpgradePage", goBack}, {"upgradePlay", rideChosenLevel}});
        for (Shelf& shelf : shelves_) {
            // Next gives 1, prev gives -1, and neither or both give 0. On page 3 a press on next
            // is refused by turn, and the arrows are left as they are.
            const int step = int(isOver("nextUpgrade" + std::string(shelf.pager), point)) -
                             int(isOver("prevUpgrade" + std::string(shelf.pager), point));
            if (step != 0 && shelf.strip.turn(step)) lightArrows(shelf);
        }
        for (const Shelf& shelf : shelves_) {
            if (isOver(shelf.tab, point)) choose(shelf);
        }
    }

private:
    static void goBack() {
        Menu_TesselState::levelSelectionUp();
        Menu_TesselState::upgradePageDown();
    }

    void choose(const Shelf& shelf) {
        raise(shelf);
        // Only the other four tabs move "Bikedetails" and withdraw the offer.
        if (&shelf == &bikes()) return;
        slide("Bikedetails", {.y = 1.5f, .time = 0.5f, .delay = 0.75f});
        callLater("Resetbutton", 0.5f);
    }

    void raise(const Shelf& chosen) {
        for (Shelf& shelf : shelves_) {
            // Shelves are told apart by address, so callers must pass the element of shelves_
            // itself; a copy would match none, and every shelf would go down.
            const bool isChosen = &shelf == &chosen;
            slide(shelf.tab,
                  {.alpha = isChosen ? 1 : 0.35f, .time = 0.5f, .ease = Ease::easeInExpo});
            moveTo(*shelf.group,
                   {.y = isChosen ? -0.17f : -0.6f, .time = 0.5f, .delay = 0.05f, .local = true});
            // Only the height changes: a shelf left on page 2 comes back up on page 2.
            shelf.strip.moveToHeight(isChosen ? -0.404f : -0.7f);
        }
    }

    static void lightArrows(const Shelf& shelf) {
        // The strip counts from 1 and this call from 0, so page 3 goes in as 2, out of 3. The
        // game:: is needed because the member of the same name hides the free function.
        game::lightArrows("prevUpgrade" + std::string(shelf.pager),
                          "nextUpgrade" + std::string(shelf.pager), shelf.strip.page() - 1,
                          kPagesOfAShelf);
    }

    // The bike row must stay first: it is the shelf raised at the start and the one that choose
    // treats apart.
    const Shelf& bikes() const { return shelves_.front(); }

    // The last name completes the button names: "Bike" gives "nextUpgradeBike" and
    // "prevUpgradeBike".
    std::array<Shelf, 5> shelves_{{
        {"chooseBike", "allBikesIn", "BikesAndBtns", "Bike"},
        {"ChooseHelmat", "allHelmatsIn", "HelmatsAndBtns", "Helmat"},
        {"chooseJacket", "allJacketsIn", "JacketsAndBtns", "Jacket"},
        {"choosePants", "allpantsIn", "PantsAndBtns", "Pant"},
        {"choosePacks", "allPacksIn", "PacksAndBtns", "Packs"},
    }};
};

}  // namespace

ENGINE_COMPONENT(UpgradePageNew);

}  // namespace game
