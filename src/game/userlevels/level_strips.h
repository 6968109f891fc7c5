#pragma once

#include "engine/render/texture.h"
#include "game/userlevels/list_scroller.h"

// The two sideways lists of the levels that this device knows. The menu that opens one fills it;
// its tiles are made once in each visit to the menu.
namespace game {

class LevelStrip : public ListScroller {
public:
    std::vector<TexturePtr> aa;  // a thumbnail for each theme
    Ref<Object> emptyNote;       // shown while there are no tiles

    void describe(Schema& schema) override;

protected:
    static constexpr float kTilePitch = 0.17f;

    LevelStrip() : ListScroller(kAlongX) { minXLimit = -1.2f; }

    /// Sets the scrolling limit for that many tiles.
    void makeRoom(size_t totalButtons, float slack);
    const TexturePtr& thumbnailOf(const std::string& code) const;

private:
    bool isInBand(const Vec2& pointer) const final;
};

/// The levels played before.
class SliderControlHorizontal : public LevelStrip {
public:
    static inline Ref<SliderControlHorizontal> mee;
    static inline bool levelsDownloaded = false;  // this visit's tiles are made

    Ref<Object> sliderpage;

    void setDownloadedItems();

    void describe(Schema& schema) override;
    void onCreate() override;

private:
    Object& moved() const override { return *sliderpage; }
};

/// The player's own levels.
class SlidercreatelvlControlHorizontal : public LevelStrip {
public:
    static inline Ref<SlidercreatelvlControlHorizontal> mee;
    static inline bool levelsCreated = false;  // this visit's tiles are made

    Ref<Object> sliderpager;  // holds the tiles, below the scroller's own object

    void setCreatedItems();

    void describe(Schema& schema) override;
    void onCreate() override;

private:
    Object& moved() const override { return object(); }
};

}  // namespace game
