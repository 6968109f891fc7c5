#pragma once

#include "engine/gui/screen_picture.h"
#include "engine/gui/style.h"
#include "game/riding/result_screen.h"

namespace game {

/// A result screen that reveals its score lines one after another, as boxes of the interface.
class BoxResultScreen : public ResultScreen {
public:
    GuiSkin GuiSkinStyle;   // the three parts of the score
    GuiSkin GuiSkinStyle2;  // the total
    GuiSkin GuiSkinStyle3;  // the coins

    // A scene sets those that its screen slides in.
    Ref<ScreenPicture> Board;
    Ref<ScreenPicture> home;
    Ref<ScreenPicture> share;
    Ref<ScreenPicture> createNewlevel;
    Ref<ScreenPicture> Next;
    Ref<ScreenPicture> reply;
    Ref<ScreenPicture> moregames;

    int ShowCount = 0;  // line n shows once this has reached n

    /// Reveals one more line and comes back for the next.
    void callbutton1();

    void describe(Schema& schema) override;
    void onInterface() override;

protected:
    /// Thaws the game, slides the pictures in (half a second each, unless a row says otherwise),
    /// starts the reveal and takes taps after a second.
    void open(const Slides& pictures);

    int cashLineDivisor_ = 11;  // the coins' top edge is at the screen's height over this
};

}  // namespace game
