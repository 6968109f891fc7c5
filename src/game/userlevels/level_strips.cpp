/*
 * Fills two sideways lists with a tile for each level code that the device lists as played or
 * created. Each call to fill a list sets its scrolling limit anew, but the tiles are made only on
 * the first call, guarded by a static flag that onCreate clears.
 */
#include "game/userlevels/level_strips.h"

#include "engine/platform/screen.h"
#include "game/userlevels/device_levels.h"
#include "game/userlevels/level_tiles.h"

namespace game {

ENGINE_COMPONENT(SliderControlHorizontal);
ENGINE_COMPONENT(SlidercreatelvlControlHorizontal);

void LevelStrip::describe(Schema& schema) {
    ListScroller::describe(schema);
    schema.field("aa", aa);
    schema.field("emptyNote", emptyNote);
}

bool LevelStrip::isInBand(const Vec2& pointer) const {
    // Measured as a share of the screen height, so the band is the same on each screen: at 1000
    // high, y 300 gives 0.3 and is inside, 700 gives 0.7 and is not.
    const float height = pointer.y / float(screenHeight());
    return height > 0.1f && height < 0.6f;
}

void LevelStrip::makeRoom(size_t totalButtons, float slack) {
    // The limit falls by one pitch for each tile: 10 tiles with a slack of 0.5 give 0.5 - 1.7 =
    // -1.2.
    minXLimit = slack - float(totalButtons) * kTilePitch;
    if (emptyNote) emptyNote->setActive(totalButtons == 0);
}

const TexturePtr& LevelStrip::thumbnailOf(const std::string& code) const {
    // at() throws when a theme has no entry in aa, so the list needs a thumbnail for each theme in
    // use.
    return aa.at(device::themeOf(code));
}

void SliderControlHorizontal::describe(Schema& schema) {
    LevelStrip::describe(schema);
    schema.field("sliderpage", sliderpage);
}

void SliderControlHorizontal::onCreate() {
    mee = this;
    // The flag is static and outlives the component; left set, it would keep a new list without
    // tiles.
    levelsDownloaded = false;
}

void SliderControlHorizontal::setDownloadedItems() {
    const std::vector<std::string> allDownloadedItes = device::kPlayed.codes();
    makeRoom(allDownloadedItes.size(), 0);
    // Tested after makeRoom, so the limit and the empty note follow the current count even when
    // the tiles stand.
    if (std::exchange(levelsDownloaded, true)) return;
    for (int i = 0; const std::string& code : allDownloadedItes) {
        auto& tile = addTile(*sliderpage, i, {kTilePitch * i, 0.15f}).get<prevDonloaded>();
        tile.levelName = code;
        tile.myLvlGui->texture = thumbnailOf(code);
        ++i;
    }
}

void SlidercreatelvlControlHorizontal::describe(Schema& schema) {
    LevelStrip::describe(schema);
    schema.field("sliderpager", sliderpager);
}

void SlidercreatelvlControlHorizontal::onCreate() {
    mee = this;
    levelsCreated = false;
}

void SlidercreatelvlControlHorizontal::setCreatedItems() {
    const std::vector<std::string> allCreatedItes = device::kCreated.codes();
    makeRoom(allCreatedItes.size(), 0.5f);
    if (std::exchange(levelsCreated, true)) return;
    for (int i = 0; const std::string& code : allCreatedItes) {
        // Tiles start 0.15 to the left: the third, with i at 2, lies at 0.34 - 0.15 = 0.19.
        auto& tile = addTile(*sliderpager, i, {kTilePitch * i - 0.15f, 0.568f}).get<prevCreated>();
        tile.levelName = code;
        tile.NameStringUname = device::creatorOf(code);
        tile.createlvlGui->texture = thumbnailOf(code);
        tile.showPublished(device::isPublished(code));
        ++i;
    }
}

}  // namespace game
