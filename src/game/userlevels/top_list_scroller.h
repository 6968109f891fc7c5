#pragma once

#include "engine/gui/screen_text.h"
#include "game/userlevels/list_scroller.h"

namespace game {

/// The level server's top list, as DorrikJsonListParser has it half a second after the menu opens.
class SliderControlVertical : public ListScroller {
public:
    static inline Ref<SliderControlVertical> mee;

    Ref<Object> sliderpage;
    int rows = 1;          // tiles side by side; with 1 the list only shows numbered placeholders
    float yDeff = -0.09f;  // from one tile to the next, so half the way from row to row
    float TileVerticalCreationStart = 0.67f;
    Ref<ScreenText> dataErrorText;

    SliderControlVertical() : ListScroller(kAlongY) {}

    /// `num` is the first row of the list to show.
    void createTiles(int num);
    void clearTiles();

    void describe(Schema& schema) override;
    void onEnable() override;
    void onStart() override;

private:
    Object& moved() const override { return *sliderpage; }
    bool isInBand(const Vec2& pointer) const override;

    void Create();
    void createPlaceholders();
    void posDelay();
    void limitTo(int tiles);
    void tellOfMissingData(bool missing);

    int NUM = 0;
    bool dataMissing_ = false;
};

}  // namespace game
