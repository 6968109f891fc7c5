#pragma once

#include "engine/gui/screen_picture.h"
#include "game/core/game.h"

// The screen-size rule: pictures are authored for a screen 1280 pixels wide and scale with the
// real screen's width alone. It takes a picture's present inset for its authored one, so apply it
// once. A picture with a `size` or `span` in its scene needs no sizing and is proof against it.
namespace game {

inline constexpr float kAuthoredWidth = 1280;
inline constexpr float kAuthoredHeight = 720;

/// The rule's arithmetic. `pageres` is the authored screen's width; `minscreen` cancels out.
struct SizeFactors {
    float xval = 0;      // width to height
    float xdashval = 0;  // the width on a screen `minscreen` wide
    float ydashval = 0;  // screen width to picture width
    float zval = 0;      // screen width to picture height

    void xfun(float buttonwidth, float buttonheight) { xval = buttonwidth / buttonheight; }
    void xdashfun(float buttonwidth, float pageres, float minscreen) {
        xdashval = buttonwidth * minscreen / pageres;
    }
    void ydashfun(float minscreen, float scaledWidth) { ydashval = minscreen / scaledWidth; }
    void zfun() { zval = xval * ydashval; }
    void buttoncalculations(float buttonwidth, float buttonheight, float pageres, float minscreen);
};

struct Guitexscale {
    /// The pixel size on this screen of a picture of the given authored size.
    static Vec2 buttoncalculations(float buttonwidth, float buttonheight,
                                   float pageres = kAuthoredWidth,
                                   float minscreen = kAuthoredHeight);
};

struct GUIItils {
    /// Sizes the picture of the object of that name.
    static ScreenPicture& FindAndFit(std::string_view buttonName);
};

/// Sizes a picture, with its lower left corner on its position.
void fitToScreen(ScreenPicture& picture);
void stretchOverScreen(ScreenPicture& picture);

/// These two act on the pictures of an object's direct children.
void fitChildren(const Object& parent);
void showChildren(const Object& parent, bool shown);

/// Sizes the pictures on and below its object, each centred on its position. One tagged "bg"
/// fills the screen.
class FixItFit : public Component {
public:
    Ref<Object> verticalslider;
    std::vector<Ref<ScreenPicture>> allscreens;

    void describe(Schema& schema) override { schema.field("verticalslider", verticalslider); }
    void onStart() override;
};

/// Sizes its picture, and makes its name unique by its parent's: "Fb" under "lvl" is "Fba_lvl".
class fittext : public Component {
public:
    Ref<ScreenPicture> aa;

    void onStart() override;
};

}  // namespace game
