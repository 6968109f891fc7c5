#pragma once

#include "engine/gui/screen_text.h"
#include "engine/gui/style.h"
#include "game/widgets/swipe_control.h"

namespace game {

/// A row or column of pictures with page dots, paged by a swipe control. Rectangles are in local
/// pixels about `matrixPosition`. Without a picture it draws nothing.
class Carousel : public Component {
public:
    Ref<SwipeControlXY> swipeCtrl;  // by default the one on its own object
    std::vector<TexturePtr> img;
    Rect imgRect;  // of the current picture; by default worked out from the picture's size
    bool centerMatrixOnScreen = true;  // adds the screen's middle to matrixPosition at creation
    Vec3 matrixPosition{};
    float matrixAngle = 0;
    bool displayAll = false;      // a strip of buttons in place of one picture at a time
    std::vector<TexturePtr> dot;  // another page's, then the current page's
    Vec2 dotRelativeCenterPos{};  // from the middle of imgRect; by default just outside it
    bool debug = false;
    GuiStyle debugBoxStyle;
    Ref<ScreenText> tex;  // tells which button of the strip was tapped

    void describe(Schema& schema) override;
    void onCreate() override;
    void onInterface() override;

protected:
    /// `axis` is 0 for a row and 1 for a column.
    explicit Carousel(int axis) : axis_(axis) {}

    virtual void fillSlots(const TexturePtr& picture) = 0;
    /// Gives imgRect its default and tells the swipe control its pages and area.
    virtual void layOut(const Vec2& pictureSize) = 0;
    virtual void drawCurrent(int page, float offset) const = 0;
    virtual Vec2 neighbourSize() const = 0;
    virtual void drawEdgeAreas() const {}

    Vec2 pageSize() const { return {imgRect.width, imgRect.height}; }
    /// Where a picture stands that is this many pages on from imgRect.
    Rect placeAt(float pages, const Vec2& size) const;
    void drawFaded(int page, const Rect& area, float alpha) const;

private:
    bool hasPage(int page) const { return page >= 0 && page < int(img.size()); }
    float shownValue() const { return swipeCtrl->smoothValue[axis_]; }
    int shownPage() const { return int(std::nearbyint(shownValue())); }
    void drawStrip();
    void drawSingle() const;
    void drawDots() const;
    void drawDebug() const;
    void checkClick() const;

    int axis_;
    std::string str;  // the strip's button that acted last
};

}  // namespace game
