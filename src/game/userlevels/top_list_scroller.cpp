/*
 * Fills a vertical list with tiles from the downloaded top list and says so when there are too
 * few. createTiles clears the old tiles and leaves the filling to Create half a second later,
 * which reads the list as it stands by then. limitTo fits the scroll range to the number of tiles,
 * and tellOfMissingData keeps its last answer so that onEnable can write the text again.
 */
#include "game/userlevels/top_list_scroller.h"

#include "engine/platform/screen.h"
#include "game/userlevels/level_tiles.h"
#include "game/userlevels/server_address.h"

namespace game {
namespace {

constexpr int totalButtons = 100;
/// So many tiles stay in view at the end of the list, and a list with fewer counts as incomplete.
constexpr int kFewestTiles = 5;

}  // namespace

ENGINE_COMPONENT(SliderControlVertical);

void SliderControlVertical::describe(Schema& schema) {
    ListScroller::describe(schema);
    schema.field("sliderpage", sliderpage);
    schema.field("rows", rows);
    schema.field("yDeff", yDeff);
    schema.field("TileVerticalCreationStart", TileVerticalCreationStart);
    schema.method("Create", [this] { Create(); });
    schema.method("posDelay", [this] { posDelay(); });
}

// The page menu wipes the text whenever it leaves the page, as it does at its own start.
void SliderControlVertical::onEnable() {
    // dataErrorText is null until onStart has found it, so an earlier enabling must not touch it.
    if (dataErrorText) tellOfMissingData(dataMissing_);
}

void SliderControlVertical::onStart() {
    ListScroller::onStart();
    mee = this;
    // With no tiles both limits are equal, so the list cannot be scrolled before Create widens the
    // range.
    limitTo(0);
    const bool hasRows = DorrikJsonListParser::AllUserLevelsList.size() >= 2;
    if (hasRows) createTiles(1);
    dataErrorText = named<ScreenText>("DataErrorText");
    dataErrorText->fontSize = screenWidth() / 40;
    tellOfMissingData(!hasRows || !isServerReachable());
}

bool SliderControlVertical::isInBand(const Vec2& pointer) const {
    // Both coordinates are divided by the width, so the band's height follows the width too: on a
    // screen 1000 pixels wide it runs from y 100 to 430, however tall the screen is.
    const Vec2 place = pointer / float(screenWidth());
    return place.x > 0.09f && place.x < 0.89f && place.y > 0.1f && place.y < 0.43f;
}

void SliderControlVertical::createTiles(int num) {
    callLater("posDelay", 0.1f);
    NUM = num;
    clearTiles();
    callLater("Create", 0.5f);
}

void SliderControlVertical::clearTiles() {
    // The array is emptied before the tiles go, so it holds no destroyed ones. The check passes
    // over a tile that is already gone.
    for (const Ref<Object>& tile : std::exchange(iconArray, {})) {
        if (tile) tile->destroy();
    }
}

void SliderControlVertical::posDelay() {
    object().setLocalPosition({0, minXLimit, 10});
}

void SliderControlVertical::Create() {
    if (rows == 1) return createPlaceholders();
    const std::vector<LVO>& list = DorrikJsonListParser::AllUserLevelsList;
    // Negative when NUM lies past the end; then no tile is made, the range stays closed and the
    // message shows. A list of 60 rows from NUM 1 gives 59 tiles, for rows 1 to 59.
    const int count = std::min(totalButtons, int(list.size()) - NUM);
    for (int j = 0; j < count; ++j) {
        const bool onRight = (j + 1) % rows == 0;
        // A right tile takes the height of the one before it. With two side by side, j 0 and 1
        // both stand at 0.67, and j 2 and 3 at 0.49.
        const float y = TileVerticalCreationStart + yDeff * float(onRight ? j - 1 : j);
        Object& tile = addTile(*sliderpage, j + NUM, {onRight ? 0.47f : 0.05f, y});
        tile.get<Tile>().srNoTxt->text = std::to_string(j + NUM);
        tile.send("TimeMsg", list[j + NUM]);
    }
    limitTo(count);
    tellOfMissingData(count < kFewestTiles);
}

void SliderControlVertical::createPlaceholders() {
    for (int i = 0; i < totalButtons - 1; ++i) {
        Object& tile = addTile(*sliderpage, i, {0.3f, yDeff * float(i) + 2});
        tile.get<Tile>().srNoTxt->text = std::to_string(i + 1);
    }
    limitTo(totalButtons);
}

void SliderControlVertical::limitTo(int tiles) {
    // yDeff is negative by default, so the upper limit rises with the tiles: 59 of them give 54
    // steps of 0.09, or 4.86 above minXLimit. Up to five tiles give no range.
    maxXLimit = minXLimit - yDeff * float(std::max(tiles - kFewestTiles, 0));
}

void SliderControlVertical::tellOfMissingData(bool missing) {
    dataMissing_ = missing;
    const char* why = hasNoServer() ? "The levels could not be opened" : "Data not available";
    dataErrorText->text = missing && running() ? why : "";
}

}  // namespace game
