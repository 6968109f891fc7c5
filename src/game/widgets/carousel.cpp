/*
 * Draws a row of pictures that is swiped page by page, either as a strip of all of them or as one
 * page that fades into its neighbour, with a row of dots. onCreate loads and lays out what is
 * drawn and prepares swipeCtrl; onInterface then draws from the position that shownValue gives in
 * pages. axis_ is the direction of the swipe, and 1 - axis_ the one across it. Drawing and swiping
 * share one matrix, so it is set before anything is drawn.
 */
#include "game/widgets/carousel.h"

#include "engine/base/log.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace game {
namespace {

Vec2 screenMiddle() {
    return Vec2(screenWidth(), screenHeight()) / 2.0f;
}

/// Halves go to the even neighbour.
Vec2 nearestWhole(const Vec2& value) {
    return {std::nearbyint(value.x), std::nearbyint(value.y)};
}

}  // namespace

void Carousel::describe(Schema& schema) {
    schema.field("swipeCtrl", swipeCtrl);
    schema.field("imgRect", imgRect);
    schema.field("centerMatrixOnScreen", centerMatrixOnScreen);
    schema.field("matrixPosition", matrixPosition);
    schema.field("matrixAngle", matrixAngle);
    schema.field("displayAll", displayAll);
    schema.field("dot", dot);
    schema.field("dotRelativeCenterPos", dotRelativeCenterPos);
    schema.field("debug", debug);
    schema.field("debugBoxStyle", debugBoxStyle);
    schema.field("tex", tex);
}

void Carousel::onCreate() {
    const TexturePtr picture = loadTexture("Inventory/BoxBiglThin");
    if (picture) fillSlots(picture);
    // Without a picture or a slot the component switches itself off here, before the lines below
    // read the picture's size.
    if (!picture || img.empty()) return setEnabled(false);

    if (!swipeCtrl) swipeCtrl = object().get<SwipeControlXY>();
    layOut({picture->width(), picture->height()});
    swipeCtrl->CalculateEdgeRectsFromActiveArea(imgRect);
    swipeCtrl->Setup();

    const int across = 1 - axis_;
    // Zero stands for not set. The dots then go 14 beyond the page's edge, across the swipe: a
    // page 200 high puts them 114 from its middle.
    if (dotRelativeCenterPos == Vec2()) dotRelativeCenterPos[across] = pageSize()[across] / 2 + 14;
    // Turns the offset from the page's middle into a place, in the field itself. Running this
    // twice would add the middle twice, and the same holds for matrixPosition below.
    dotRelativeCenterPos += imgRect.center();
    if (centerMatrixOnScreen) matrixPosition += Vec3(nearestWhole(screenMiddle()), 0);
}

void Carousel::onInterface() {
    const GuiScope scope;
    gui().matrix = composeMatrix(matrixPosition, turnAbout(kForward, matrixAngle), Vec3(1));
    swipeCtrl->matrix = gui().matrix;
    displayAll ? drawStrip() : drawSingle();
    drawDots();
    if (debug) drawDebug();
}

Rect Carousel::placeAt(float pages, const Vec2& size) const {
    Vec2 corner{imgRect.x, imgRect.y};
    // `pages` may be a fraction or negative: with pages 400 wide, -0.25 lies 100 to the left of
    // imgRect.
    corner[axis_] += pages * pageSize()[axis_];
    return {corner.x, corner.y, size.x, size.y};
}

void Carousel::drawFaded(int page, const Rect& area, float alpha) const {
    // drawSingle asks for both neighbours each time, with opposite alphas, so at most one passes
    // here. The page check covers the two ends of the row.
    if (alpha <= 0 || !hasPage(page)) return;
    const GuiScope scope;
    gui().color = kWhite.withAlpha(alpha);
    gui().drawTexture(area, img[size_t(page)]);
}

void Carousel::drawStrip() {
    for (size_t i = 0; i < img.size(); ++i) {
        Vec2 corner{};
        // Pictures stand two thirds of a page apart, while a step of one in shownValue moves the
        // strip a whole page. With pages of 300 and a value of 1, picture 3 starts at (2 - 1) *
        // 300 = 300.
        corner[axis_] = (float(i) / 1.5f - shownValue()) * pageSize()[axis_];
        const Rect rect{corner.x, corner.y, imgRect.width / 2, imgRect.height / 2};
        gui().drawTexture(rect, img[i]);
        if (gui().button(rect, "sdad", GuiStyle())) {
            // Stored first, because checkClick takes the name from `str`. It changes even when
            // checkClick then turns the click down.
            str = "Button" + std::to_string(i);
            checkClick();
        }
    }
}

void Carousel::drawSingle() const {
    const int page = shownPage();
    // How far the swipe has left the shown page. At value 2.25 with page 2 shown it is 0.25: page
    // 3 is drawn 0.75 of a page ahead with alpha 0.25, and page 1 gets -0.25 and is skipped.
    const float offset = shownValue() - float(page);
    if (hasPage(page)) drawCurrent(page, offset);
    drawFaded(page - 1, placeAt(-offset - 1, neighbourSize()), -offset);
    drawFaded(page + 1, placeAt(-offset + 1, neighbourSize()), offset);
}

void Carousel::drawDots() const {
    if (dot.empty()) return;
    const Vec2 size{dot[0]->width(), dot[0]->height()};
    for (int page = 0; hasPage(page); ++page) {
        Vec2 corner = nearestWhole(dotRelativeCenterPos - size / 2.0f);
        // Centres the row: four dots 10 wide start 20 before the middle and end 20 after it.
        // Halving as a float keeps an odd number centred too.
        corner[axis_] =
            dotRelativeCenterPos[axis_] + size[axis_] * (float(page) - float(img.size()) / 2);
        const bool isShown = page == shownPage();
        if (isShown) corner = nearestWhole(corner);
        // The last texture marks the shown page and the first all others, so a single texture
        // serves for both.
        gui().drawTexture({corner.x, corner.y, size.x, size.y}, isShown ? dot.back() : dot[0]);
    }
}

void Carousel::drawDebug() const {
    gui().box({-2, -2, 4, 4}, "", debugBoxStyle);
    gui().box(imgRect, "imgRect with matrix", debugBoxStyle);
    drawEdgeAreas();
    gui().box(swipeCtrl->activeArea, "activeArea", debugBoxStyle);

    // The boxes above need the carousel's matrix, but the labels follow the pointer in plain
    // screen coordinates, so the reset comes between them.
    gui().matrix = Mat4(1);
    const Vec2 pointer = input().pointer();
    const Vec2 at = flipY(pointer);
    gui().label({at.x + 15, at.y - 15, 200, 100},
                fmt::format("screen-mouse: {}, {}\nscreen-touch + gui: {}, {}", pointer.x,
                            pointer.y, at.x, at.y));
    const Vec2 mapped = transformPoint(swipeCtrl->matrix, {pointer - screenMiddle(), 0});
    const Vec2 local = nearestWhole(mapped - screenMiddle());
    gui().label({at.x + 15, at.y + 15, 200, 100},
                fmt::format("matrix-mouse: {}, {}\nmatrix-touch + gui: {}, {}", local.x, local.y,
                            local.x, -local.y));
}

void Carousel::checkClick() const {
    if (!SwipeControlXY::canClickable) return;
    logDebug("Clicked On {}", str);
    if (tex) tex->text = "Clicked On " + str;
}

}  // namespace game
