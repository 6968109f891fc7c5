#pragma once

#include "engine/gui/screen_picture.h"
#include "engine/gui/screen_text.h"
#include "game/core/buttons.h"
#include "game/core/editor_state.h"
#include "game/userlevels/top_list.h"

namespace game {

/// One of the player's own levels: to edit until it is published, and then to play and share.
class prevCreated : public PressHandler, public prevCreatedState {
public:
    Ref<Object> playBtn;
    Ref<Object> editlvl;
    Ref<Object> published;
    Ref<Object> sharebtn;
    Ref<ScreenPicture> createlvlGui;  // the thumbnail
    Ref<ScreenText> createdlvlcode;
    Ref<ScreenText> createdlvlcodetitle;

    std::string levelName;                  // the level's code
    std::string NameStringUname = "users";  // its creator

    void showPublished(bool isPublished) const;
    void clickcontrol(const Vec2& point) override;

    void describe(Schema& schema) override;
    void onStart() override;
};

/// A level played before.
class prevDonloaded : public PressHandler {
public:
    Ref<Object> playBtn;
    Ref<ScreenPicture> myLvlGui;  // the thumbnail
    Ref<ScreenText> downloadlvlcodetext;
    Ref<ScreenText> downlocodetitle;

    std::string levelName;  // the level's code
    bool playactive = true;

    void clickcontrol(const Vec2& point) override;

    void describe(Schema& schema) override;
    void onStart() override;
};

/// A row of the top list. It is there to be read: the level is played by typing its code.
class Tile : public Component {
public:
    Ref<ScreenText> srNoTxt;
    Ref<ScreenText> levelName;
    Ref<ScreenText> playerName;
    Ref<ScreenText> playedCount;

    void TimeMsg(const LVO& voo);
    void allstarsHide() {}

    void describe(Schema& schema) override;
    void onCreate() override;
};

}  // namespace game
