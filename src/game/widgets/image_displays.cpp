/*
 * Supplies the two concrete carousels, a row and a column, by filling in the hooks of Carousel.
 * Each layOut settles imgRect first, because the swipe area and the place of the drawn pictures
 * follow from it, and then gives the swipe control its page distance, last page and active area.
 * The control reads the distance only in its Setup, so a layout has to come before that.
 */
#include "engine/gui/gui.h"
#include "engine/platform/screen.h"
#include "game/widgets/carousel.h"

namespace game {

class ImageDisplayXYHorizontal : public Carousel {
public:
    bool expandInputAreaToFullWidth = false;

    ImageDisplayXYHorizontal() : Carousel(0) {}

    void describe(Schema& schema) override {
        Carousel::describe(schema);
        schema.field("expandInputAreaToFullWidth", expandInputAreaToFullWidth);
    }

private:
    static constexpr size_t totalTextures = 30;

    void fillSlots(const TexturePtr& picture) override { img.assign(totalTextures, picture); }

    void layOut(const Vec2& size) override {
        if (imgRect == Rect()) imgRect = {-size.x / 2, -size.y / 2, size.x, size.y};
        swipeCtrl->pxDistBetweenValues = {size.x, 0};
        // With the 30 slots from fillSlots the last page is 29. The zero distance along y switches
        // that axis off.
        swipeCtrl->maxValue = {img.size() - 1, 0};
        const Rect band{screenWidth() * -0.5, imgRect.y, screenWidth(), imgRect.height};
        swipeCtrl->SetActiveArea(expandInputAreaToFullWidth ? band : imgRect);
    }

    void drawCurrent(int page, float offset) const override {
        // A quarter of a page past the current one, the picture stands a quarter page back at an
        // alpha of 0.75.
        drawFaded(page, placeAt(-offset, pageSize()), 1 - std::abs(offset));
    }
    Vec2 neighbourSize() const override { return pageSize(); }

    void drawEdgeAreas() const override {
        gui().box(swipeCtrl->leftEdgeRectForClickSwitch, "<<", debugBoxStyle);
        gui().box(swipeCtrl->rightEdgeRectForClickSwitch, ">>", debugBoxStyle);
    }
};
ENGINE_COMPONENT(ImageDisplayXYHorizontal);

/// Draws at half size, and stops three pages short of its last slot.
class ImageDisplayXYVertical : public Carousel {
public:
    bool expandInputAreaToFullHeight = false;

    ImageDisplayXYVertical() : Carousel(1) { img.resize(20); }

    void describe(Schema& schema) override {
        Carousel::describe(schema);
        schema.field("img", img);
        schema.field("expandInputAreaToFullHeight", expandInputAreaToFullHeight);
    }

private:
    static constexpr size_t totalTextures = 10;

    void fillSlots(const TexturePtr& picture) override {
        // Fills at most the first ten slots and leaves the rest as they are. The smaller of the
        // two counts keeps a shorter list from being overrun.
        std::fill_n(img.begin(), std::min(totalTextures, img.size()), picture);
    }

    void layOut(const Vec2& size) override {
        if (imgRect == Rect()) {
            imgRect = {-size.x / 4, -size.y / 2, screenWidth() / 3, screenWidth() / 5};
        }
        swipeCtrl->pxDistBetweenValues = size;
        // Twenty slots give 20 - 4 = 16 as the last page. The size becomes an int before the
        // subtraction, since an unsigned one would wrap round for fewer than four slots. The x
        // maximum of 0 holds that axis on page 0.
        swipeCtrl->maxValue = {0, std::max(0, int(img.size()) - 4)};
        const Rect column{imgRect.x, screenHeight() * -0.5, imgRect.width / 2, screenHeight()};
        swipeCtrl->SetActiveArea(expandInputAreaToFullHeight ? column : imgRect);
    }

    /// Every slot, one over the other, so that an empty page still shows a picture.
    void drawCurrent(int /*page*/, float offset) const override {
        const Rect area = placeAt(-offset, neighbourSize());
        for (const TexturePtr& picture : img) gui().drawTexture(area, picture);
    }
    Vec2 neighbourSize() const override { return pageSize() / 2.0f; }
};
ENGINE_COMPONENT(ImageDisplayXYVertical);

}  // namespace game
