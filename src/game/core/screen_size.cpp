/*
 * Sizes pictures for the real screen by reading the width and height of a picture's inset and
 * writing the scaled pixels back into the same inset. One picture, an object's direct children or
 * a whole tree can be sized, and the arithmetic is shared through fittedSize. The full-screen
 * cases skip that arithmetic and take the screen's own measures.
 */
#include "game/core/screen_size.h"

#include "engine/platform/screen.h"

namespace game {
namespace {

Vec2 fittedSize(const ScreenPicture& picture) {
    return Guitexscale::buttoncalculations(picture.inset.width, picture.inset.height);
}

}  // namespace

ENGINE_COMPONENT(FixItFit);
ENGINE_COMPONENT(fittext);

void SizeFactors::buttoncalculations(float buttonwidth, float buttonheight, float pageres,
                                     float minscreen) {
    // The order matters: ydashfun takes the xdashval that xdashfun has just set, and zfun needs
    // both xval and ydashval.
    xfun(buttonwidth, buttonheight);
    xdashfun(buttonwidth, pageres, minscreen);
    ydashfun(minscreen, xdashval);
    zfun();
}

Vec2 Guitexscale::buttoncalculations(float buttonwidth, float buttonheight, float pageres,
                                     float minscreen) {
    if (buttonwidth == 0 || buttonheight == 0) return {};  // the factors divide by both
    SizeFactors factors;
    factors.buttoncalculations(buttonwidth, buttonheight, pageres, minscreen);
    // On a screen 2560 wide, a 200 by 100 picture has xval 2, xdashval 112.5, ydashval 6.4 and
    // zval 12.8, which gives 400 by 200 pixels.
    return float(screenWidth()) / Vec2(factors.ydashval, factors.zval);
}

ScreenPicture& GUIItils::FindAndFit(std::string_view buttonName) {
    auto& picture = named<ScreenPicture>(buttonName);
    fitToScreen(picture);
    return picture;
}

void fitToScreen(ScreenPicture& picture) {
    const Vec2 size = fittedSize(picture);
    picture.inset = {0, 0, size.x, size.y};
}

void stretchOverScreen(ScreenPicture& picture) {
    picture.inset = {0, 0, screenWidth(), screenHeight()};
}

void fitChildren(const Object& parent) {
    for (const Object* child : parent.children()) {
        if (auto* picture = child->find<ScreenPicture>()) fitToScreen(*picture);
    }
}

void showChildren(const Object& parent, bool shown) {
    for (const Object* child : parent.children()) {
        if (auto* picture = child->find<ScreenPicture>()) picture->setEnabled(shown);
    }
}

void FixItFit::onStart() {
    for (ScreenPicture* picture : object().findAllBelow<ScreenPicture>()) {
        allscreens.emplace_back(picture);
        if (picture->object().tag() == "bg") {
            picture->inset = {-screenWidth() / 2, -screenHeight() / 2, screenWidth(),
                              screenHeight()};
        } else {
            const Vec2 size = fittedSize(*picture);
            // An offset of minus half the size puts the picture's centre on its position, where
            // fitToScreen puts the corner.
            picture->inset = {-size.x / 2, -size.y / 2, size.x, size.y};
        }
    }
}

void fittext::onStart() {
    const Object* parent = object().parent();
    if (parent && parent->name() != "NewLevelComplete") {
        object().setName(object().name() + "a_" + parent->name());
    }
    // The picture is looked up by name, so the renaming above has to come first.
    aa = GUIItils::FindAndFit(object().name());
}

}  // namespace game
